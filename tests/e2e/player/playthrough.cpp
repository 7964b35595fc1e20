// The whole game, played: the tribe's basics first (the fire, the bees, the
// chief, the first tree), then a loop that looks after the village (the
// sick, the couples, the work places, the research bought) and takes the
// next step of whichever puzzle is open, with time away between, until the
// sun disk's ghost shows and the end story plays.
#include <algorithm>
#include <cstdio>
#include <functional>

#include "tests/e2e/player/scenarios.h"
#include "tests/e2e/player/tactics.h"
#include "tests/e2e/player/world.h"

namespace player {

namespace {

constexpr int64_t kHour = 3600;

// Jobs (the villager's work place) the places hand out.
enum Job : int {
    eJob_None = 0, eJob_Medicine = 9, eJob_Research = 4, eJob_House1 = 11, eJob_ClothingHut = 15, eJob_Honey = 21,
    eJob_Bath = 22, eJob_Fruit = 23, eJob_Statue = 26, eJob_Ruins = 27, eJob_Fishing = 28, eJob_Roster = 29,
};

// The research areas and the order the tribe buys them in.
enum Area : int { eScience = 0, eMedicine = 1, eAlchemy = 2, eRestoration = 3, eLeadership = 4, eNature = 5 };
constexpr int kCost[6][4] = {{0, 0, 11000, 150000}, {0, 0, 8000, 75000},   {0, 0, 5000, 55000},
                             {0, 0, 7000, 85000},   {0, 0, 7000, 125000},  {0, 4500, 50000, 150000}};
struct Purchase {
    int area, level;
};
// The lift and the ruins want Restoration 2, the weather dance Leadership 2;
// the Nature faction's second level grows the sixth herb, which the sharks'
// charm needs.
constexpr Purchase kResearchOrder[] = {
    {eRestoration, 2}, {eNature, 1}, {eLeadership, 2}, {eNature, 2}, {eAlchemy, 2}, {eRestoration, 3},
    {eLeadership, 3},
};

// The potions the puzzles need: herbs (1-7) and the effect they make.
struct Recipe {
    int herbs[3];
    int effect;
};
constexpr Recipe kSharkCharm{{4, 4, 6}, 27};
constexpr Recipe kSpringy{{5, 3, 2}, 11};

int HerbPlace(int herb) { return herb <= 5 ? ePlace_Herb1 + herb - 1 : herb == 6 ? ePlace_Herb6 : ePlace_Herb6 + 1; }

// Where each puzzle is shown when it completes.
bool PuzzleView(const Player& p, int id, int* x, int* y) {
    struct View {
        int id, place, wx, wy;
    };
    static constexpr View kViews[] = {
        {0, ePlace_Amphitheatre, 0, 0}, {1, ePlace_BeeHive, 0, 0},  {2, 0, 330, 1380},    {3, ePlace_Roster, 0, 0},
        {4, ePlace_Fireplace, 0, 0},    {5, 0, 1560, 900},           {6, ePlace_Ruins, 0, 0}, {7, ePlace_Bath, 0, 0},
        {8, 0, 880, 200},               {9, 0, 1550, 1150},          {10, 0, 1500, 150},     {11, 0, 390, 1800},
        {12, 0, 640, 300},              {13, 0, 640, 300},           {14, 0, 640, 300},      {15, ePlace_SunDisk, 0, 0},
        {19, 0, 640, 300},              {21, ePlace_House1, 0, 0},   {22, ePlace_House1 + 1, 0, 0},
        {23, ePlace_House1 + 2, 0, 0},  {24, ePlace_ClothingHut, 0, 0},
    };
    for (const View& v : kViews) {
        if (v.id != id) continue;
        if (v.place) return p.Island().PlaceOf(v.place, x, y);
        *x = v.wx;
        *y = v.wy;
        return true;
    }
    return false;
}

class Playthrough {
public:
    explicit Playthrough(Player& p) : p_(p) {}
    int Run();

private:
    const GameState& S() const { return p_.State(); }
    bool Done(int id) const { return S().puzzles[id] >= Puzzle(id).requirement; }
    int Level(int area) const { return S().research[area]; }
    const VillagerState* Chief() const {
        for (const VillagerState& v : S().villagers)
            if (v.health > 0 && v.chief) return &v;
        return nullptr;
    }
    int CountJob(int job) const {
        int n = 0;
        for (const VillagerState& v : S().villagers) n += v.health > 0 && v.job == job && !v.chief;
        return n;
    }
    int Adults() const {
        int n = 0;
        for (const VillagerState& v : S().villagers) n += v.health > 0 && !v.IsChild();
        return n;
    }

    // A grown villager free for new work: not the chief, not engaged, with
    // no job or only research (which any other work may take over).
    int Free(const std::function<bool(const VillagerState&)>& filter = {},
             const std::function<int(const VillagerState&)>& score = {}) const {
        return PickAdult(p_, [&](const VillagerState& v) {
            return !v.chief && (v.job == eJob_None || v.job == eJob_Research) && (!filter || filter(v));
        }, score);
    }
    static int Skill(const VillagerState& v, int skill) { return v.skills[skill]; }

    // Keeps want villagers at a work place, taking those without work first;
    // true when someone was sent. A villager keeps its work place only once
    // it has a little of the skill it asks (6): until then it leaves after
    // the first spell, and is sent again.
    bool Staff(int place, int job, int want, const std::function<bool(const VillagerState&)>& filter = {},
               const std::function<int(const VillagerState&)>& score = {}) {
        bool sent = false;
        for (int k = 0; k < 4 && CountJob(job) < want; ++k) {
            int slot = Free([&](const VillagerState& v) { return v.job == eJob_None && (!filter || filter(v)); },
                            score);
            if (slot < 0 && job != eJob_Research) slot = Free(filter, score);
            if (slot < 0) break;
            SendTo(p_, slot, place);
            p_.Play(5);
            sent = true;
        }
        return sent;
    }

    void ShowCompletions();
    bool BuyResearch();
    void LookAfterTheVillage();
    void StaffTheWorkPlaces();
    bool MagicFood();
    bool FetchLabPieces();
    bool MakePotion(const Recipe& recipe, int drinker);
    bool DriveAwayTheSharks();
    bool RepairTheLift();
    bool GrowTheOrchard();
    bool Plans();
    bool RaiseTheStatue();
    bool AshKey();
    bool CliffKey();
    bool ClamKey();
    bool TurnTheSunDisk();
    void TimeAway();
    void Summary();

    Player& p_;
    int64_t magicFoodAt_ = 0;
    int foodBefore_ = 0;
    double awayHours_ = 0;
    double netPerHour_ = 0;
    int ended_ = 0;
    int cycles_ = 0;
};

void Playthrough::ShowCompletions() {
    for (int id : p_.TakeCompletions()) {
        int x, y;
        if (PuzzleView(p_, id, &x, &y)) p_.LookAt(x, y);
        p_.Play(30);
        std::string name = Puzzle(id).name;
        std::replace(name.begin(), name.end(), ' ', '_');
        p_.Shot("completed_" + name);
    }
}

bool Playthrough::BuyResearch() {
    for (const Purchase& want : kResearchOrder) {
        if (Level(want.area) >= want.level) continue;
        if (Level(want.area) + 1 != want.level || S().techPoints < kCost[want.area][want.level]) return false;
        // The technologies screen: its Buy button for the area, then Done.
        p_.PressKey('T', 't');
        if (!p_.PlayUntil([](const GameState& s) { return s.scene == 4; }, 120)) return false;
        p_.Play(20);
        static constexpr int kBuyY[5] = {127, 230, 330, 431, 532};
        if (want.area == eNature) {
            p_.Session().Click(438, 520);
            p_.Play(30);
            // The faction is for good: the question is answered yes.
            if (want.level == 1) p_.PressKey(13, 13);
        } else {
            p_.Session().Click(256, kBuyY[want.area]);
        }
        p_.Play(15);
        const bool bought = Level(want.area) >= want.level;
        p_.Note(std::string(bought ? "bought" : "could not buy") + " research area " + std::to_string(want.area) +
                " level " + std::to_string(want.level));
        if (bought) p_.Shot("research_" + std::to_string(want.area) + "_" + std::to_string(want.level));
        p_.Session().Click(68, 579);
        p_.PlayUntil([](const GameState& s) { return s.scene == 0; }, 120);
        return bought;
    }
    return false;
}

void Playthrough::LookAfterTheVillage() {
    HealTheSick(p_);
    PlantFruit(p_);
    if (!Fire(S()).burning && !(S().puzzles[12] < 1 && Fire(S()).total >= 219600)) LightTheFire(p_);
    // Children for the work ahead while there is food to spare.
    if (S().food > 80 * S().Population() && S().Population() < 60) BringCoupleTogether(p_);
    MagicFood();
}

bool Playthrough::MagicFood() {
    const VillagerState* chief = Chief();
    if (!chief || chief->IsChild() || S().gameClock < magicFoodAt_) return false;
    magicFoodAt_ = S().gameClock + 23 * kHour + 60;
    return SendTo(p_, chief->slot, ePlace_Foodbin);
}

void Playthrough::StaffTheWorkPlaces() {
    auto farmer = [](const VillagerState& v) { return Skill(v, 0); };
    auto builder = [](const VillagerState& v) { return Skill(v, 4); };
    const int adults = Adults();
    // Food first: the hive, the grown trees, the sea once the sharks are gone.
    if (Done(1) && S().Number("beehive", "honey") >= 20) Staff(ePlace_BeeHive, eJob_Honey, 1, {}, farmer);
    const Orchard orchard = OrchardOf(S());
    const int grown = orchard.grown[0] + orchard.grown[1] + orchard.grown[2];
    if (grown) Staff(ePlace_FruitTree, eJob_Fruit, grown, {}, farmer);
    if (SharksGone(S())) {
        // Fishing: a grown villager dropped into the northern sea.
        const int want = std::max(2, S().Population() / 3);
        for (int k = 0; k < 3 && CountJob(eJob_Fishing) < want; ++k) {
            const int slot = Free({}, farmer);
            if (slot < 0) break;
            p_.Carry(slot, 1400 + 60 * k, 90);
            p_.Play(5);
        }
    }
    // Builders at the sites that are open, the first house first.
    auto trainee = [](const VillagerState& v) { return v.skills[4] >= 20; };
    for (int hut = 0; hut < 3; ++hut) {
        if (HutBuilt(S(), hut)) continue;
        if (hut == 1 && Level(eRestoration) < 2) break;
        if (hut == 2 && Level(eRestoration) < 3) break;
        Staff(ePlace_House1 + hut, eJob_House1 + hut, 2, trainee, builder);
        break;
    }
    if (Has(S(), "roster") && !Done(3)) Staff(ePlace_Roster, eJob_Roster, std::max(1, adults / 6), trainee, builder);
    if (Has(S(), "ruins") && !Done(6) && Level(eRestoration) >= 2)
        Staff(ePlace_Ruins, eJob_Ruins, std::max(1, adults / 5), trainee, builder);
    if (Has(S(), "bath") && PlansOf(S()).bathPlans && !Done(7))
        Staff(ePlace_Bath, eJob_Bath, std::max(2, adults / 5), trainee, builder);
    // Everyone else learns and earns tech points.
    Staff(ePlace_Research, eJob_Research, adults, {}, [](const VillagerState& v) { return Skill(v, 3); });
}

bool Playthrough::FetchLabPieces() {
    if (Done(2)) return false;
    bool sent = false;
    for (const LabPiece& piece : LabPieces(S())) {
        if (piece.state != 0) continue;
        const int slot = PickAdult(p_, [](const VillagerState& v) { return !v.chief && v.skills[3] >= 50; },
                                   [](const VillagerState& v) { return v.skills[3]; });
        if (slot < 0) break;
        // The piece's centre, where the game looks for it.
        p_.Note("an adept researcher is dropped on a piece of the alchemy lab");
        if (p_.DropOnItem(slot, piece.at.x + 20, piece.at.y + 20)) sent = true;
        p_.Play(10);
    }
    if (sent) p_.PlayUntil([&](const GameState& s) {
        std::string line = "pieces";
        for (const LabPiece& piece : LabPieces(s)) line += " " + std::to_string(piece.state);
        for (const VillagerState& v : s.villagers)
            if (v.carried >= 26 && v.carried <= 30)
                line += " | " + v.name + " " + std::to_string(v.feetX) + "," + std::to_string(v.feetY) + " \"" +
                        v.label + "\" b" + std::to_string(v.behavior) + " a" + std::to_string(v.action);
        if (s.frame % 150 < 15) p_.Trace(line);
        for (const LabPiece& piece : LabPieces(s))
            if (piece.state == 1) return false;
        return true;
    }, 3000);
    return sent;
}

bool Playthrough::MakePotion(const Recipe& recipe, int drinker) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        Brewing b = Brew(S());
        p_.Trace("brewing: table " + std::to_string(b.table[0]) + "," + std::to_string(b.table[1]) + "," +
                 std::to_string(b.table[2]) + " pot " + std::to_string(b.pot) + " potion " + std::to_string(b.potion) +
                 " left " + std::to_string(b.secondsLeft));
        if (b.potion == recipe.effect) break;
        if (b.potion != -1) {
            // Another potion waits: it goes off by itself.
            p_.PlayUntil([](const GameState& s) { return Brew(s).potion == -1; }, 400 * 30, 60);
            continue;
        }
        // The table's herbs: what is missing of the recipe.
        int need[8] = {};
        for (int h : recipe.herbs) ++need[h];
        for (int item : b.table)
            if (item >= 31 && item <= 37) --need[item - 30];
        for (int h = 1; h <= 7; ++h)
            for (; need[h] > 0; --need[h]) {
                const int gatherer = Free();
                if (gatherer < 0) return false;
                const int before = Brew(S()).tableCount;
                SendTo(p_, gatherer, HerbPlace(h));
                p_.PlayUntil([&](const GameState& s) { return Brew(s).tableCount > before; }, 2400);
            }
        b = Brew(S());
        if (b.tableCount < 3) continue;
        // An alchemist carries them into the pot; the brew works or blows up.
        p_.Note("an alchemist is sent to the table");
        SendTo(p_, Free(), ePlace_AlchemyTable);
        p_.PlayUntil([](const GameState& s) { return Brew(s).potion != -1 || Brew(s).tableCount == 0; }, 4000);
        p_.PlayUntil([](const GameState& s) { return Brew(s).potion != -1 || Brew(s).pot == 0; }, 600);
        const int potion = Brew(S()).potion;
        p_.Note(potion == -1 ? "the potion blew up" : "a potion of effect " + std::to_string(potion) + " is brewed");
    }
    if (Brew(S()).potion != recipe.effect) return false;
    p_.Shot("potion_" + std::to_string(recipe.effect));
    if (!SendTo(p_, drinker, ePlace_AlchemyPot)) return false;
    const bool drunk = p_.PlayUntil([&](const GameState& s) {
        const VillagerState* v = s.Villager(drinker);
        return v && v->HasEffect(recipe.effect);
    }, 1500);
    p_.Note(drunk ? "the potion is drunk" : "the potion was not drunk");
    return drunk;
}

bool Playthrough::DriveAwayTheSharks() {
    if (!Done(2) || SharksGone(S())) return false;
    const int drinker = Free();
    if (drinker < 0 || !MakePotion(kSharkCharm, drinker)) return false;
    // Under the charm the villager takes the vial into the sea by itself.
    p_.PlayUntil([](const GameState& s) { return SharksGone(s); }, 6000);
    return SharksGone(S());
}

bool Playthrough::RepairTheLift() {
    if (!Has(S(), "lift") || Done(5) || Level(eRestoration) < 2) return false;
    const int slot = Free([](const VillagerState& v) { return v.skills[4] >= 50; },
                          [](const VillagerState& v) { return v.skills[4]; });
    if (slot < 0) return false;
    SendTo(p_, slot, ePlace_BrokenLift);
    return p_.PlayUntil([&](const GameState&) { return Done(5); }, 3000);
}

bool Playthrough::GrowTheOrchard() {
    const Orchard o = OrchardOf(S());
    if (Done(9) || o.trees >= 3 || !o.grown[0]) return false;
    if (o.landed) return PlantFruit(p_);
    // The next fruit comes with the rain lift: someone rides it up.
    const Lift lift = LiftOf(S());
    if (!lift.repaired || lift.rider != -1 || lift.level != 0) return false;
    const int slot = Free();
    return slot >= 0 && SendTo(p_, slot, ePlace_LiftPlatform);
}

bool Playthrough::Plans() {
    // The chalkboard: the bath's plans, and once it is repaired, the statue's.
    if (!Has(S(), "bath") || !Done(2) || Done(8)) return false;
    const struct Plans plans = PlansOf(S());
    if (plans.bathPlans || plans.statuePlans) return false;
    if (Done(7) && Level(eRestoration) < 3) return false;
    const int master = Free([](const VillagerState& v) { return v.skills[4] >= 88; },
                            [](const VillagerState& v) { return v.skills[4]; });
    if (master < 0) return false;
    SendTo(p_, master, ePlace_Chalkboard);
    return p_.PlayUntil([](const GameState& s) { return PlansOf(s).bathPlans || PlansOf(s).statuePlans; }, 3000);
}

bool Playthrough::RaiseTheStatue() {
    if (!Has(S(), "statue") || Done(8) || !PlansOf(S()).statuePlans || Level(eRestoration) < 3) return false;
    const Statue st = StatueOf(S());
    if (st.stage == 0) {
        const int slot = Free([](const VillagerState& v) { return v.skills[4] >= 20; });
        if (slot < 0) return false;
        SendTo(p_, slot, ePlace_BrokenStatue);
        return p_.PlayUntil([](const GameState& s) { return StatueOf(s).stage >= 1; }, 3000);
    }
    // Pushing: the chief leads (Leadership 3), builders push.
    const VillagerState* chief = Chief();
    if (!chief || Level(eLeadership) < 3) return false;
    if (chief->job != eJob_Statue) SendTo(p_, chief->slot, ePlace_StatuePath);
    return Staff(ePlace_StatuePath, eJob_Statue, std::min(20, std::max(4, Adults() / 2)),
                 [](const VillagerState& v) { return v.skills[4] >= 20; });
}

bool Playthrough::AshKey() {
    if (!Has(S(), "door_keys") || Done(12)) return false;
    const FireState f = Fire(S());
    if (f.total < 219600) {
        // Three fires burnt down and an hour of the fourth: wood laid on
        // then counts the hour.
        if (f.total >= 216000 && f.burning && f.left <= 72000 - 3700 && !f.wood) SendTo(p_, Free(), ePlace_Firewood);
        return false;
    }
    // The key has formed: the fire goes out under the water and the pit is
    // watered on until it is soaked.
    const DoorKeys keys = KeysOf(S());
    if (f.water >= 12 && !f.burning) {
        const int slot = Free();
        if (slot < 0) return false;
        p_.Note("the pit is soaked: a villager is dropped on the ash key");
        p_.DropOnItem(slot, keys.key[0].x, keys.key[0].y);
        return p_.PlayUntil([](const GameState& s) { return s.puzzles[12] >= 1; }, 3000);
    }
    const int slot = Free();
    if (slot < 0) return false;
    const int before = f.water;
    SendTo(p_, slot, ePlace_Spring);
    p_.PlayUntil([&](const GameState& s) { return Fire(s).water > before; }, 1800);
    return true;
}

bool Playthrough::CliffKey() {
    if (!Has(S(), "door_keys") || Done(13) || !Done(2)) return false;
    const int slot = Free();
    if (slot < 0 || !MakePotion(kSpringy, slot)) return false;
    const DoorKeys keys = KeysOf(S());
    for (int tries = 0; tries < 4 && !keys.taken[1]; ++tries) {
        p_.Note("a springy villager is dropped on the cliff key");
        p_.DropOnItem(slot, keys.key[1].x, keys.key[1].y);
        if (p_.PlayUntil([](const GameState& s) { return KeysOf(s).taken[1]; }, 60)) break;
    }
    return p_.PlayUntil([](const GameState& s) { return s.puzzles[13] >= 1; }, 4000);
}

bool Playthrough::ClamKey() {
    if (!Has(S(), "door_keys") || Done(14) || !Done(8)) return false;
    const DoorKeys keys = KeysOf(S());
    // The pearl's places as the player sees the pearl lying there.
    static constexpr Point kPearl[3] = {{848, 548}, {248, 853}, {714, 1452}};
    int slot = -1;
    if (keys.pearl == 0)
        slot = Free([](const VillagerState& v) { return v.skills[4] >= 88; });
    else if (keys.pearl == 1)
        slot = Free([](const VillagerState& v) { return v.skills[3] >= 88; });
    else if (const VillagerState* chief = Chief())
        slot = Level(eLeadership) >= 3 ? chief->slot : -1;
    if (slot < 0) return false;
    const int stage = keys.pearl;
    p_.Note("the pearl at stage " + std::to_string(stage) + ": a villager is dropped on it");
    p_.DropOnItem(slot, kPearl[stage].x, kPearl[stage].y);
    return p_.PlayUntil([&](const GameState& s) {
        return KeysOf(s).pearl > stage || s.puzzles[14] >= 1;
    }, 6000);
}

bool Playthrough::TurnTheSunDisk() {
    if (!Done(19)) return false;
    const struct SunDisk disk = DiskOf(S());
    const int slot = Free();
    if (slot < 0) return false;
    if (disk.beamOn || disk.ghost > 0) {
        p_.Note("the ghost shows: a villager is dropped on the sun disk");
        SendTo(p_, slot, ePlace_SunDisk);
        if (p_.PlayUntil([](const GameState& s) { return s.scene == 14; }, 300)) {
            p_.Play(90);
            p_.Shot("end_story");
            p_.Note("the end story plays (story sequence " + std::to_string(S().Number("story", "sequence")) + ")");
            ended_ = 1;
        }
        return true;
    }
    // The disk turns one step a visit; at 0 the next full beam triggers.
    if (disk.position != 0) {
        SendTo(p_, slot, ePlace_SunDisk);
        p_.Play(120);
        return true;
    }
    p_.PlayUntil([](const GameState& s) { return DiskOf(s).beamOn; }, 30 * 200, 30);
    return true;
}

void Playthrough::TimeAway() {
    // Work done away is what moves the long puzzles; the food decides how
    // long: a few hours while the stock lasts, half a day once the sea
    // feeds the tribe.
    const int population = std::max(1, S().Population());
    const int food = S().food;
    // How the food went over the last time away, per hour.
    if (awayHours_ > 0) netPerHour_ = (food - foodBefore_) / awayHours_;
    if (food < 20 * population) {
        // Too little to go away on: the island is played as it goes, where
        // the work also teaches most.
        p_.Note("food " + std::to_string(food) + " for " + std::to_string(population) + " villagers: playing on");
        awayHours_ = 0;
        p_.Play(2700);
        return;
    }
    double hours = awayHours_ > 0 ? awayHours_ * 2 : 1;
    if (netPerHour_ < 0) hours = std::min(hours, 0.6 * food / -netPerHour_);
    hours = std::max(0.5, std::min(hours, 24.0));
    foodBefore_ = food;
    awayHours_ = hours;
    p_.Note("food " + std::to_string(food) + " for " + std::to_string(population) + " villagers, " +
            std::to_string(static_cast<int>(netPerHour_)) + " an hour: away " +
            std::to_string(static_cast<int>(hours * 60)) + " minutes");
    p_.JumpClock(static_cast<int64_t>(hours * kHour));
}

void Playthrough::Summary() {
    char line[300];
    std::snprintf(line, sizeof(line),
                  "summary: %d of 16 puzzles on day %d, population %d, food %d, tech points %d, %d island events, "
                  "%d cycles, %d frames",
                  p_.CountMainPuzzlesDone(), p_.Day(), S().Population(), S().food, S().techPoints, S().islandEvents,
                  cycles_, p_.Session().Frame());
    p_.Note(line);
}

int Playthrough::Run() {
    if (!p_.StartNewGame("Ana", true)) return 1;
    p_.Play(150);
    PlantFruit(p_);
    if (!LightTheFire(p_)) return 10;
    if (!CalmTheBees(p_)) return 11;
    if (!MakeTheFirstChief(p_)) return 12;
    ShowCompletions();
    for (cycles_ = 0; cycles_ < 400 && !ended_; ++cycles_) {
        if (p_.Session().Ended()) return 20;
        if (S().Population() == 0) {
            p_.Note("the tribe has been lost");
            Summary();
            return 21;
        }
        LookAfterTheVillage();
        // The work places staffed; newcomers to a place are sent again until
        // the work has taught them enough to stay.
        for (int spell = 0; spell < 6; ++spell) {
            StaffTheWorkPlaces();
            int unemployed = 0;
            for (const VillagerState& v : S().villagers)
                unemployed += v.health > 0 && !v.IsChild() && !v.pregnant && !v.sick && !v.chief && v.job == 0;
            if (unemployed == 0) break;
            p_.Play(450);
        }
        while (BuyResearch()) {
        }
        FetchLabPieces();
        DriveAwayTheSharks();
        RepairTheLift();
        GrowTheOrchard();
        Plans();
        RaiseTheStatue();
        AshKey();
        CliffKey();
        ClamKey();
        TurnTheSunDisk();
        ShowCompletions();
        if (ended_) break;
        p_.Play(300);
        TimeAway();
        ShowCompletions();
    }
    Summary();
    return ended_ ? 0 : 30;
}

}  // namespace

int PlayThrough(Player& p) { return Playthrough(p).Run(); }

}  // namespace player
