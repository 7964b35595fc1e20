#pragma once
// The village: 150 villager slots, the villagers' part of the saved game, the
// per-frame update in slot order, and their drawing into the world view.
#include <cstddef>
#include <cstdint>

#include "game/debug_info.h"
#include "game/saved_region.h"
#include "sim/villagers/villager.h"

class ruaImage;
class ruaImageGrid;

class CVillagerManager : public CDebugInfoProvider {
public:
    static constexpr int kSlots = 150;
    static constexpr size_t kRecordSize = CVillagerSaveRecord::kSize;
    static constexpr size_t kRegionSize = kSlots * kRecordSize;
    static_assert(kRegionSize == 42600);

    // The sprite pictures in the order they are held and loaded.
    enum Sprite {
        eSprite_Shadow,
        eSprite_FemaleBodies,
        eSprite_MaleBodies,
        eSprite_FemaleActions,
        eSprite_MaleActions,
        eSprite_FemaleHeads,
        eSprite_MaleHeads,
        eSprite_FemaleOldHeads,
        eSprite_MaleOldHeads,
        eSprite_FocusCircle,
        eSprite_CarriedItems,
        eSprite_Collectables,
        eSprite_Skeleton,
        eSprite_Ripple,
        eSprite_Count
    };

    static CVillagerManager& GetInstance();

    // Every slot reset, slot i given index i.
    void Init();
    void ResetAll();
    void LoadImages();
    void Shutdown() {}

    CVillager* GetVillager(int slot) { return &slots_[slot]; }
    bool IsSlotInUse(int slot) const { return slot >= 0 && slot < kSlots && slots_[slot].IsActive(); }
    CVillager* GetSelectedVillager();
    CVillager* GetChief();
    bool HasChief() { return GetChief() != nullptr; }
    int CountInUse() const;

    int SpawnVillager(int familyIndex, int skill, int skillValue, int sex, int age, const char* fatherName,
                      const char* motherName, int fatherClothes, int fatherLook, int motherClothes, int motherLook,
                      int x, int y, bool randomLooks);
    int Spawn(int familyIndex, int skill, int skillValue, int sex, int age);
    int SpawnTwin(const CVillager& source);
    int SpawnCopy(const CVillager& source);

    // The villager region of the saved-game block: packed records, then an
    // end byte when fewer than 150 were written.
    bool SaveAll();
    bool LoadAll();
    bool SaveTo(uint8_t* region, size_t size);
    // False when the region is too short or a record fails its checks; the
    // slots are then left empty.
    bool LoadFrom(const uint8_t* region, size_t size);

    void UpdateAll();
    void QueueDraw();
    void DrawVillager(int slot);
    void DrawCarriedItem(const CVillager& villager, int x, int y);
    void PrintDebugInfo() override;

    // The new game's village: the seven founders, a liking for running and
    // the chief candidate.
    void SpawnFounders();
    // A living, not pregnant villager becomes the one who may try on the
    // chief's robe; false when there is one already or nobody fits.
    bool ChooseChiefCandidate();

    // Queries the behaviour choice and the handlers need.
    int FindDeadBody();
    CVillager* FindVillagerInBehavior(int behavior);
    void Select(CVillager* villager);
    void SelectByIndex(int slot);
    void DeselectAll();
    CVillager* FindWaitingVillagerAt(int x, int y, const CVillager* exclude);
    CVillager* FindWaitingVillagerNear(const CVillager* exclude, int x, int y);
    int PickMate(CVillager& villager);
    int PickSickVillager(CVillager& healer);
    int FindPlaymate(CVillager& child);

    // Real-time aging, every two seconds: the seconds since each villager was
    // last seen become age units; old bodies are taken away.
    void AllVillagersRealtimeAging();
    // One unit of upkeep for every unit a villager has aged but not lived
    // through, until nobody is behind.
    void AllVillagersRealtimePhysiologyAndProductivityUpkeep();
    // The store of unspent seconds after a collection: a gap of more than a
    // day counts one day, a shorter one at most 38200, 31000 or 23800 s at
    // speed 3, 6 or 10; nothing while time is stopped.
    static uint32_t LimitUnspentSeconds(uint64_t seconds, int speed);

    // The player's hand, the chief and the random picks (village_picking.cpp).
    // Deselects all, then selects the front-most villager (largest feet y,
    // the higher slot among equals) whose pick box holds the view point; the
    // caller makes it the game's selection. -1 for none.
    int PickVillagerAt(int x, int y);
    // The first villager in slot order, not excludeSlot and not a kept body,
    // whose sprite box grown by 10 pixels holds the world point.
    CVillager* FindVillagerAt(int x, int y, int excludeSlot, bool includeDead);
    bool ScareBirdsNearVillagers();
    // The robe, the rank and a liking for dancing.
    void MakeChief(CVillager& villager);
    int GetChiefWorkObject();
    // The living, healthy chief works at that place and its Leadership roll
    // succeeds.
    bool ChiefHelpsAt(int workObject);
    // Random living villagers; each collects the candidates in slot order and
    // takes entry randN(count). Group flags: 1 children, 2 adults who are not
    // elderly, 4 the elderly; sex -1 takes both.
    int PickRandomVillagerIndex(bool adultsOnly);
    int PickRandomVillagerOfSex(bool matingAgeOnly, int sex);
    int PickRandomVillagerOfSexAndAge(int minAge, int sex);
    int PickRandomChild();
    // Adults without the pregnant; count (may be null) gets the candidates.
    CVillager* PickRandomVillager(int groupFlags, int sex, bool excludeChief, int* count);
    CVillager* PickRandomVillagerWithSkill(int skill, int minValue, int groupFlags, int sex, int* count);
    CVillager* PickRandomVillagerWithSkill(int skill, int minValue, int groupFlags, int sex, int ignored, int* count);
    // The first villager in the behaviour, or with random a random one of
    // them; count gets their number (0 for none).
    CVillager* FindVillagerInBehaviorEx(int behavior, bool random, int* count);

    // Population (village_operations.cpp).
    // Living villagers in use plus the unborn babies of the pregnant.
    int GetPopulation() const;
    // Below the limit that completed collections, Magic and the huts allow.
    bool CanPopulationGrow() const;
    // Living villagers in use by sex; the sum.
    int CountBySex(int* males, int* females) const;
    // The scarcer sex while one sex has at most two living members, else -1.
    int ChooseBabySex() const;
    int CountPregnantGrown() const;
    int CountKeptBodies() const;
    // Some villager in use, living or dead, carries the item.
    bool IsItemCarried(int item) const;

    // Group behaviours and moves: the chosen villagers' queues are cleared
    // first. The forms with an ignored parameter are those the scripts and
    // island events call.
    // The living, not busy villagers of the groups (children only when
    // carrying nothing) start the behaviour with an empty argument.
    void StartBehaviorForGroup(BehaviorId behavior, int groupFlags, int sex, int* count);
    void StartBehaviorForGroup(BehaviorId behavior, int groupFlags, int sex, int ignored, int* count);
    void StartBehaviorForGroupNoCount(BehaviorId behavior, int groupFlags, int sex);
    void StartBehaviorForGroupNoCount(BehaviorId behavior, int groupFlags, int sex, int flag);
    // Each living villager of the groups joins on its own percent draw.
    void StartBehaviorForRandomVillagers(BehaviorId behavior, int percent, int groupFlags, int sex);
    void StartBehaviorForRandomVillagers(BehaviorId behavior, int percent, int groupFlags, int sex, int ignored);
    // By age class: below 280 children carrying nothing and adults who are
    // not elderly, below 1000 those adults, else the elderly.
    void StartBehaviorForAgeClass(BehaviorId behavior, int ageClass, int sex, int* count);
    void StartBehaviorForAgeClassNoCount(BehaviorId behavior, int ageClass, int sex);
    void GatherChildrenForStory();
    // 7 runs away with its label, 0 just stops, any other starts.
    void SwitchBehavior(BehaviorId from, BehaviorId to);
    // Every able villager in use celebrates (behaviour 82) with that kind.
    void StartCelebration(int kind);
    void MoveGroupTo(int x, int y, int groupFlags, int sex, int* count);
    void MoveGroupTo(int x, int y, int groupFlags, int sex, int ignored, int* count);
    void MoveGroupToNoCount(int x, int y, int groupFlags, int sex);
    void ScatterGroup(int xMin, int xRange, int yMin, int yRange, int groupFlags, int sex, int* count);
    void ScatterGroup(int xMin, int xRange, int yMin, int yRange, int groupFlags, int sex, int ignored, int* count);

    // Island-event effects on living villagers, each with its own percent draw.
    void RandomVillagerSickness(int percent, bool damage, int amount);
    void CureAllVillagers();
    void ClearWorkAssignments(bool clearQueues);
    void RandomVillagerInjury(int percent, int min, int range);
    void RandomVillagerKill(int percent, int sex);
    // The chosen villagers leave the village; their slots are free at once.
    void RandomVillagerVanish(int percent, int sex);
    void RandomVillagersLike(int percent, int topic);
    void RandomVillagersDislike(int percent, int topic);
    void RaiseSkillOfRandomVillagers(int percent, int skill, int min, int range, bool childrenOnly);
    void RaiseRandomSkill(CVillager& villager, int min, int range);
    void LowerRandomSkill(CVillager& villager, int min, int range);
    // Rows stay within the sheets' 0-29.
    void ChangeClothesOfRandomVillagers(int percent, bool childrenOnly);
    // After a load or a jump of the clock: every villager where its chosen
    // behaviour would have taken it, on a free spot.
    void ReplanAllVillagers();

    // The draw key a villager is queued with: layer and depth.
    void GetDrawKey(const CVillager& villager, int* layer, int* depth) const;
    ruaImage* GetSprite(int which) const { return which >= 0 && which < eSprite_Count ? sprites_[which] : nullptr; }
    ruaImageGrid* GetSpriteGrid(int which) const;
    // Where a head sits on a body frame, in unscaled sprite pixels.
    static ruaPoint GetHeadAnchor(int bodyFrame, int facing);

private:
    CVillagerManager();
    int FirstFreeSlot() const;
    template <class Filter>
    int PickRandomSlot(Filter filter, int* count);
    bool IsBehind(const CVillager& villager) const;
    void UpkeepUnit(CVillager& villager);
    // The mother's babies are born; p is the processed age of her unit.
    void GiveBirth(CVillager& mother, int p);

    CVillager slots_[kSlots];
    ruaImage* sprites_[eSprite_Count] = {};
};

// The manager as the owner of its region of the saved game.
class CVillagerRegion : public CSavedRegion {
public:
    void Reset() override { CVillagerManager::GetInstance().Init(); }
    // A loaded village re-plans at once: the records keep no positions, so
    // every villager would otherwise stand on the reset point.
    bool Load(const uint8_t* region, size_t size) override {
        CVillagerManager& village = CVillagerManager::GetInstance();
        if (!village.LoadFrom(region, size)) return false;
        village.ReplanAllVillagers();
        return true;
    }
    bool Save(uint8_t* region, size_t size) override { return CVillagerManager::GetInstance().SaveTo(region, size); }
    size_t RegionSize() const override { return CVillagerManager::kRegionSize; }
};
