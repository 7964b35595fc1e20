/*
 * Plays built from single drops: the code reads the current state dump, picks villagers by slot
 * number, drops them on fruit, people or places, and looks at the dump again to see what came of
 * it. PickAdult makes nearly all the choices, and SendTo carries out the drops on places. The
 * longer plays work in a limited number of rounds, since a drop may come to nothing: look, send,
 * wait with PlayUntil, look again. CalmTheBees leans on LightTheFire, because its errand starts
 * only while the fire burns.
 */
#include "tests/e2e/player/tactics.h"

#include <algorithm>

namespace player {

// One pass over the villagers keeps the best slot so far. On equal scores the earlier villager
// stays, so without a score function the first one that fits is taken.
int PickAdult(const Player& p, const std::function<bool(const VillagerState&)>& filter,
              const std::function<int(const VillagerState&)>& score) {
    int best = -1, bestScore = 0;
    for (const VillagerState& v : p.State().villagers) {
        if (v.health <= 0 || v.IsChild() || v.pregnant || v.held || v.sick || p.IsEngaged(v.slot)) continue;
        if (filter && !filter(v)) continue;
        const int s = score ? score(v) : 0;
        // The test for -1 lets the first candidate in whatever its score, so negative scores work:
        // with -50 and then -30, the second wins.
        if (best == -1 || s > bestScore) {
            best = v.slot;
            bestScore = s;
        }
    }
    return best;
}

// x and y are both filled in only when the result is true; callers must not read them otherwise.
bool FruitLanded(const GameState& s, int* x, int* y) {
    auto it = s.lines.find("orchard");
    if (it == s.lines.end()) return false;
    const std::vector<std::string>& w = it->second;
    if (GameState::After(w, "landed") != 1) return false;
    for (size_t i = 0; i + 1 < w.size(); ++i)
        if (w[i] == "at") return std::sscanf(w[i + 1].c_str(), "%d,%d", x, y) == 2;
    return false;
}

bool PlantFruit(Player& p) {
    int fx, fy;
    if (!FruitLanded(p.State(), &fx, &fy)) return false;
    // The one nearest the fruit walks least.
    const int slot = PickAdult(p, {}, [&](const VillagerState& v) {
        // PickAdult takes the highest score, so the distance is negated. With the fruit at
        // 100,100, a villager at 110,120 scores -30 and beats one at 150,100 with -50.
        return -(std::abs(v.feetX - fx) + std::abs(v.feetY - fy));
    });
    if (slot < 0) return false;
    p.Note("a villager is dropped on the fallen fruit");
    return p.DropOnItem(slot, fx, fy);
}

bool BringCoupleTogether(Player& p) {
    // The woman is chosen first, so no man is looked for when there is none. Sex 1 is a woman and
    // 0 a man.
    const int woman = PickAdult(p, [](const VillagerState& v) { return v.sex == 1 && v.IsOfMatingAge(); });
    if (woman < 0) return false;
    const int man = PickAdult(p, [&](const VillagerState& v) { return v.sex == 0 && v.IsOfMatingAge(); });
    if (man < 0) return false;
    p.Note("a man is dropped on a woman");
    return p.DropOnVillager(man, woman);
}

// The result counts drops that were accepted, not patients: someone still sick in a later round
// can be chosen and counted again.
int HealTheSick(Player& p) {
    int sent = 0;
    for (int round = 0; round < 6; ++round) {
        int patient = -1;
        // The loop does not stop at a match, so the last fitting villager in the list becomes the
        // patient.
        for (const VillagerState& v : p.State().villagers)
            if (v.health > 0 && v.sick && v.behavior != 5) patient = v.slot;
        if (patient < 0) break;
        const int healer = PickAdult(p, [&](const VillagerState& v) { return v.slot != patient; },
                                     [](const VillagerState& v) { return v.skills[2]; });
        if (healer < 0) break;
        if (p.DropOnVillager(healer, patient)) ++sent;
        // A little play lets the drop show in the state before the next round chooses.
        p.Play(10);
    }
    return sent;
}

}  // namespace player

namespace player {

// Without a fire line the defaults stand: nothing burning, no wood, no kindling.
FireState Fire(const GameState& s) {
    FireState f;
    auto it = s.lines.find("fire");
    if (it == s.lines.end()) return f;
    const std::vector<std::string>& w = it->second;
    f.burning = GameState::After(w, "burning") != 0;
    f.wood = GameState::After(w, "wood") != 0;
    f.kindling = GameState::After(w, "kindling") != 0;
    f.left = GameState::After(w, "left");
    f.total = GameState::After(w, "total");
    f.water = static_cast<int>(GameState::After(w, "water"));
    return f;
}

// A negative slot is refused here, so the result of PickAdult can be passed straight in. The plays
// below ignore the return value and judge by the state they wait for.
bool SendTo(Player& p, int slot, int place) {
    if (slot < 0 || !p.DropOnHotspot(slot, place)) return false;
    const VillagerState* v = p.State().Villager(slot);
    const std::string label = v ? v->label : "";
    p.Note("  " + (v ? v->name : std::string("?")) + " dropped on place " + std::to_string(place) + ": \"" + label +
           "\"");
    return v && !label.empty();
}

// Only what the pit lacks is fetched. If the wood has arrived but the kindling has not when the
// wait ends, the next round sends someone for kindling alone.
bool LightTheFire(Player& p) {
    for (int round = 0; round < 12; ++round) {
        FireState f = Fire(p.State());
        if (f.burning) return true;
        if (!f.wood) SendTo(p, PickAdult(p), ePlace_Firewood);
        if (!f.kindling) SendTo(p, PickAdult(p), ePlace_Kindling);
        p.PlayUntil([](const GameState& s) { return Fire(s).wood && Fire(s).kindling; }, 1800);
        f = Fire(p.State());
        if (!f.wood || !f.kindling) continue;
        // Rain puts out the lighting: wait for dry weather.
        p.PlayUntil([](const GameState& s) { return s.weatherKind != 2 && s.weatherKind != 3; }, 3000, 30);
        // The lighting is tried even if the wait for dry weather ran out; a failed try costs one
        // round.
        SendTo(p, PickAdult(p), ePlace_Fireplace);
        if (p.PlayUntil([](const GameState& s) { return Fire(s).burning; }, 1200)) {
            p.Note("the fire burns");
            return true;
        }
    }
    return Fire(p.State()).burning;
}

bool CalmTheBees(Player& p) {
    for (int round = 0; round < 8; ++round) {
        if (p.State().puzzles[1] >= 1) return true;
        // Checked anew every round, because the fire may have gone out during the last wait.
        if (!Fire(p.State()).burning && !LightTheFire(p)) return false;
        SendTo(p, PickAdult(p), ePlace_BurnedTorch);
        p.PlayUntil([](const GameState& s) { return s.puzzles[1] >= 1; }, 2400);
    }
    return p.State().puzzles[1] >= 1;
}

bool MakeTheFirstChief(Player& p) {
    std::vector<int> tried;
    for (int round = 0; round < 40; ++round) {
        // A chief made in an earlier round is noticed here, before anyone else is sent.
        for (const VillagerState& v : p.State().villagers)
            if (v.chief) return true;
        // Anyone not tried yet, grown-ups first; a child may wear the robe
        // too, and a baby only once it can walk to it.
        int slot = PickAdult(p, [&](const VillagerState& v) {
            return std::find(tried.begin(), tried.end(), v.slot) == tried.end();
        });
        // Reached only when no untried adult is available. The last fitting child in the list is
        // taken.
        if (slot < 0)
            for (const VillagerState& v : p.State().villagers)
                if (v.health > 0 && v.IsChild() && v.age >= 60 && !v.held &&
                    std::find(tried.begin(), tried.end(), v.slot) == tried.end())
                    slot = v.slot;
        if (slot < 0) {
            // Everyone tried: the robe waits for someone to grow into it.
            tried.clear();
            // Two hours pass so that ages and conditions can change before everyone is open to
            // choice again.
            p.JumpClock(2 * 3600);
            continue;
        }
        tried.push_back(slot);
        SendTo(p, slot, ePlace_Amphitheatre);
        // The wait ends early when the villager is gone, has become chief, or has left behaviors
        // 120 and 121, so a failed try does not use up the whole time.
        p.PlayUntil([&](const GameState& s) {
            const VillagerState* v = s.Villager(slot);
            return !v || v->chief || (v->behavior != 120 && v->behavior != 121);
        }, 1500);
    }
    return false;
}

}  // namespace player
