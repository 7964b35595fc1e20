#pragma once
// The places of the island that answer a dropped villager: the fireplace,
// the bath, the herb beds, the building sites, the ruins and the rest. The
// content map marks their cells with a hotspot id; the game screen moves a
// dropped villager off those cells in the place's exit direction and then
// hands it here. Each place's rule looks at the village (research, puzzles,
// the chief, the villager's skills and dislikes) and either starts a
// behaviour, starts a refusal that tells the player why not, or declines so
// the drop goes on to the villager under the point.
#include <cstdint>

class CVillager;

class CHotspots {
public:
    static constexpr int kEntries = 41;
    // Toward the nudge point, the content map's default way off a place.
    static constexpr int kTowardNudgePoint = -1;
    // Seconds of the game clock before the chief's once-a-day acts at the
    // food bin and on the path top work again.
    static constexpr uint32_t kRearmSeconds = 82800;

    // A place's rule: true when it took the villager. The number is the
    // entry's own (the herb a bed hands out, the hut of a site).
    using Handler = bool (*)(CVillager& villager, int param);

    // The game's table, made by Install at start-up; nullptr before.
    static CHotspots* Get();
    static void Install();

    CHotspots();

    // The place's rule for the villager; false for a place without one and
    // for ids outside 0-40.
    bool Dispatch(CVillager& villager, int id) const;
    // The way off the place's cells (-1 toward the nudge point, 4-7 north,
    // east, south, west); -1 outside 0-40.
    int GetExitDirection(int id) const;

private:
    struct Entry {
        Handler handler = nullptr;
        int32_t param = 0;
        int32_t exitDirection = kTowardNudgePoint;
    };
    void SetEntry(int id, Handler handler, int exitDirection, int param = 0);

    static bool OnFireplace(CVillager& v, int);
    static bool OnBath(CVillager& v, int);
    static bool OnFirewood(CVillager& v, int);
    static bool OnKindling(CVillager& v, int);
    static bool OnBrokenLift(CVillager& v, int);
    static bool OnRainLiftPlatform(CVillager& v, int);
    static bool OnHerb(CVillager& v, int item);
    static bool OnAlchemyPot(CVillager& v, int);
    static bool OnAlchemyTable(CVillager& v, int);
    static bool OnFoodbin(CVillager& v, int);
    static bool OnAmphitheatre(CVillager& v, int);
    static bool OnBeeHive(CVillager& v, int);
    static bool OnBrokenStatue(CVillager& v, int);
    static bool OnStatuePath(CVillager& v, int);
    static bool OnResearch(CVillager& v, int);
    static bool OnHouseSite(CVillager& v, int hut);
    static bool OnFruitTree(CVillager& v, int);
    static bool OnSunDisk(CVillager& v, int);
    static bool OnRuins(CVillager& v, int);
    static bool OnKeyJump(CVillager& v, int);
    static bool OnClothingHutSite(CVillager& v, int);
    static bool Decline(CVillager& v, int);
    static bool OnDivingPlatform(CVillager& v, int);
    static bool OnRosterOfDead(CVillager& v, int);
    static bool OnChalkboard(CVillager& v, int);
    static bool OnBurnedTorch(CVillager& v, int);
    static bool OnPathTop(CVillager& v, int);
    static bool OnNaturalSpring(CVillager& v, int);
    static bool OnHospitalLab(CVillager& v, int);

    Entry entries_[kEntries];
};
