#include "tests/e2e/player/tactics.h"

namespace player {

int PickAdult(const Player& p, const std::function<bool(const VillagerState&)>& filter,
              const std::function<int(const VillagerState&)>& score) {
    int best = -1, bestScore = 0;
    for (const VillagerState& v : p.State().villagers) {
        if (v.health <= 0 || v.IsChild() || v.pregnant || v.held || v.sick || p.IsEngaged(v.slot)) continue;
        if (filter && !filter(v)) continue;
        const int s = score ? score(v) : 0;
        if (best == -1 || s > bestScore) {
            best = v.slot;
            bestScore = s;
        }
    }
    return best;
}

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
        return -(std::abs(v.feetX - fx) + std::abs(v.feetY - fy));
    });
    if (slot < 0) return false;
    p.Note("a villager is dropped on the fallen fruit");
    return p.DropOnItem(slot, fx, fy);
}

bool BringCoupleTogether(Player& p) {
    const int woman = PickAdult(p, [](const VillagerState& v) { return v.sex == 1 && v.IsOfMatingAge(); });
    if (woman < 0) return false;
    const int man = PickAdult(p, [&](const VillagerState& v) { return v.sex == 0 && v.IsOfMatingAge(); });
    if (man < 0) return false;
    p.Note("a man is dropped on a woman");
    return p.DropOnVillager(man, woman);
}

int HealTheSick(Player& p) {
    int sent = 0;
    for (int round = 0; round < 6; ++round) {
        int patient = -1;
        for (const VillagerState& v : p.State().villagers)
            if (v.health > 0 && v.sick && v.behavior != 5) patient = v.slot;
        if (patient < 0) break;
        const int healer = PickAdult(p, [&](const VillagerState& v) { return v.slot != patient; },
                                     [](const VillagerState& v) { return v.skills[2]; });
        if (healer < 0) break;
        if (p.DropOnVillager(healer, patient)) ++sent;
        p.Play(10);
    }
    return sent;
}

}  // namespace player
