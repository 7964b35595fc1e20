#pragma once
// The five records that make up everything a saved game keeps of a villager:
// who it is, the state of its body, its skills, and what it likes and
// dislikes. They are plain data; the villager initialises them through Init.
// CVillagerSaveRecord lays them out as the 284-byte record of a saved game.
#include <cstddef>
#include <cstdint>

#include "sim/villagers/villager_ids.h"

class ByteReader;
class CVillager;
class ByteWriter;

// Age thresholds, in age units (20 units make a year).
namespace VillagerAge {
constexpr int kGrown = 280;
constexpr int kMating = 360;
constexpr int kElderly = 1000;
constexpr int kOldLooks = 1100;
constexpr int kLongLife = 1800;
constexpr int kUnitsPerYear = 20;
}  // namespace VillagerAge

class CVillagerIdentity {
public:
    static constexpr size_t kNameSize = 28;        // first name and baby's father's name
    static constexpr size_t kParentNameSize = 25;  // father's and mother's names
    static constexpr size_t kMaxNameLength = 24;   // every name setter's limit
    static constexpr int kLookCount = 30;


    void Init();
    // A new first name by sex, and the family (-1 draws one of 1-50).
    void ChooseName(int familyIndex);
    void CopyFrom(const CVillagerIdentity& other) { *this = other; }

    bool IsChild() const { return age_ < VillagerAge::kGrown; }
    bool IsAdult() const { return age_ >= VillagerAge::kGrown; }
    bool IsTooYoungToMate() const { return age_ < VillagerAge::kMating; }
    bool IsOfMatingAge() const { return age_ >= VillagerAge::kMating; }
    bool IsElderly() const { return age_ >= VillagerAge::kElderly; }
    bool IsUnder1000() const { return age_ < VillagerAge::kElderly; }
    bool HasOldLooks() const { return age_ >= VillagerAge::kOldLooks; }
    // The elder age rises with medicine: 1000 at level 1, 160 more a level.
    bool IsElder() const;
    bool IsNotElder() const { return !IsElder(); }
    bool IsFemale() const { return sex_ == 1; }
    bool IsMale() const { return sex_ == 0; }

    int GetAge() const { return age_; }
    void SetAge(int age) { age_ = age; }
    // Adds (stopping at the largest age), then grants the long-life award
    // once the age reaches 90 years.
    void AddAge(int units);
    int GetSex() const { return sex_; }
    void SetSex(int sex) { sex_ = sex; }
    int GetFirstNameIndex() const { return firstNameIndex_; }
    void SetFirstNameIndex(int index) { firstNameIndex_ = index; }
    int GetFamilyIndex() const { return familyIndex_; }
    void SetFamilyIndex(int index) { familyIndex_ = index; }

    const char* GetName() const { return name_; }
    void SetName(const char* name);
    const char* GetFatherName() const { return fatherName_; }
    void SetFatherName(const char* name);
    const char* GetMotherName() const { return motherName_; }
    void SetMotherName(const char* name);
    const char* GetBabyFatherName() const { return babyFatherName_; }
    void SetBabyFatherName(const char* name);

    // The look is a head row; the value read from a save may be anything, so
    // drawing code range-checks it where it indexes a sheet.
    int GetLook() const { return look_; }
    void SetLook(int look);
    int GetClothes() const { return clothes_; }
    void SetClothes(int clothes) { clothes_ = clothes; }
    int GetFatherLook() const { return fatherLook_; }
    void SetFatherLook(int v) { fatherLook_ = v; }
    int GetFatherClothes() const { return fatherClothes_; }
    void SetFatherClothes(int v) { fatherClothes_ = v; }
    int GetMotherLook() const { return motherLook_; }
    void SetMotherLook(int v) { motherLook_ = v; }
    int GetMotherClothes() const { return motherClothes_; }
    void SetMotherClothes(int v) { motherClothes_ = v; }
    int GetInheritedSkill() const { return inheritedSkill_; }
    void SetInheritedSkill(int skill) { inheritedSkill_ = skill; }
    int GetInheritedSkillValue() const { return inheritedSkillValue_; }
    void SetInheritedSkillValue(int v) { inheritedSkillValue_ = v; }
    int GetBabyFatherFamily() const { return babyFatherFamily_; }
    void SetBabyFatherFamily(int v) { babyFatherFamily_ = v; }
    int GetBabyFatherClothes() const { return babyFatherClothes_; }
    void SetBabyFatherClothes(int v) { babyFatherClothes_ = v; }
    int GetBabyFatherLook() const { return babyFatherLook_; }
    void SetBabyFatherLook(int v) { babyFatherLook_ = v; }

private:
    friend struct CVillagerSaveRecord;

    int32_t age_ = 0;
    int32_t sex_ = 0;
    int32_t firstNameIndex_ = 0;
    int32_t familyIndex_ = 0;
    char name_[kNameSize] = {};
    int32_t look_ = 0;
    int32_t clothes_ = 0;
    char fatherName_[kParentNameSize] = {};
    char motherName_[kParentNameSize] = {};
    int32_t fatherLook_ = 0;
    int32_t fatherClothes_ = 0;
    int32_t motherLook_ = 0;
    int32_t motherClothes_ = 0;
    int32_t inheritedSkill_ = 0;
    int32_t inheritedSkillValue_ = 0;
    int32_t babyFatherFamily_ = 0;
    char babyFatherName_[kNameSize] = {};
    int32_t babyFatherClothes_ = 0;
    int32_t babyFatherLook_ = 0;
};

class CVillagerPhysiology {
public:
    static constexpr int kDefaultJumpHeight = 30;


    // A fresh body at that age, stamped with the game clock now.
    void Init(int age);
    void CopyFrom(const CVillagerPhysiology& other) { *this = other; }

    uint32_t GetUnspentSeconds() const { return unspentSeconds_; }
    void SetUnspentSeconds(uint32_t s) { unspentSeconds_ = s; }
    void AddUnspentSeconds(uint32_t s) { unspentSeconds_ += s; }
    uint32_t GetLastStamp() const { return lastStamp_; }
    void SetLastStamp(uint32_t t) { lastStamp_ = t; }
    int GetProcessedAge() const { return processedAge_; }
    void SetProcessedAge(int age) { processedAge_ = age; }

    // The only ways health changes: above 0 it is capped at 100 and the
    // villager lives (cause -1); at 0 or below it is 0 with the given cause.
    void SetHealth(int health, int cause);
    void AddHealth(int delta, int cause);
    int GetHealth() const { return health_; }
    int GetCauseOfDeath() const { return causeOfDeath_; }
    bool IsLiving() const { return health_ > 0; }
    bool IsDead() const { return health_ < 1; }

    // Also stamps the reign's start, when the flag is cleared as well.
    void SetChief(bool chief);
    bool IsChief() const { return chief_ != 0; }
    int GetChiefSince() const { return chiefSince_; }
    void SetChiefCandidate(bool candidate) { chiefCandidate_ = candidate ? 1 : 0; }
    bool IsChiefCandidate() const { return chiefCandidate_ != 0; }
    // Grants the legendary-leader award after 50 years since the last
    // chief-flag change (also for a chief who has stepped down).
    void CheckLongReign() const;

    bool SetSick(bool sick) {
        sick_ = sick ? 1 : 0;
        return sick;
    }
    bool IsSick() const { return sick_ != 0; }
    bool IsHealthy() const { return sick_ == 0; }

    void SetConceptionAge(int age) { conceptionAge_ = age; }
    int GetConceptionAge() const { return conceptionAge_; }
    bool IsPregnant() const { return conceptionAge_ != 0; }
    int GetBabyCount() const { return babyCount_; }
    // The count as a number of babies: a loaded value outside 0-3 counts as
    // the nearest of them.
    int GetBabyCountClamped() const { return babyCount_ < 0 ? 0 : babyCount_ > 3 ? 3 : babyCount_; }
    void SetBabyCount(int n) { babyCount_ = n; }

    bool IsBodyKept() const { return keepBody_ != 0; }
    int GetDropX() const { return dropX_; }
    int GetDropY() const { return dropY_; }
    void SetDropX(int x) { dropX_ = x; }
    void SetDropY(int y) { dropY_ = y; }

    void SetJob(int workObject) { workObject_ = workObject; }
    int GetJob() const { return workObject_; }
    int GetJumpHeight() const { return jumpHeight_; }
    // Stored as given (a potion quadruples it for a while).
    void SetJumpHeight(int height) { jumpHeight_ = height; }

private:
    friend struct CVillagerSaveRecord;

    uint32_t unspentSeconds_ = 0;
    uint32_t lastStamp_ = 0;
    int32_t processedAge_ = 0;
    int32_t health_ = 0;
    int32_t causeOfDeath_ = 0;
    uint8_t chief_ = 0;
    int32_t chiefSince_ = 0;
    uint8_t chiefCandidate_ = 0;
    uint8_t sick_ = 0;
    int32_t conceptionAge_ = 0;
    int32_t babyCount_ = 0;
    uint8_t keepBody_ = 0;
    int32_t dropX_ = 0;
    int32_t dropY_ = 0;
    int32_t workObject_ = 0;
    uint8_t reserved_ = 0;
    int32_t jumpHeight_ = 0;
};

class CVillagerSkills {
public:
    static constexpr int kCount = kSkillCount;
    static constexpr int kTrainee = 20;
    static constexpr int kAdept = 50;
    static constexpr int kMaster = 88;
    static constexpr int kMax = 100;


    void Init();
    void CopyFrom(const CVillagerSkills& other) { *this = other; }

    // A skill outside 0-4 (-1 "no skill", or a loaded value) is ignored by
    // every operation; reads give 0. A loaded value outside 0-100 is kept
    // for saving and reads as the nearest of them.
    void Set(int skill, int value);
    void Add(int skill, int delta);
    int Get(int skill) const;
    void SetPreferred(int skill) { preferred_ = skill; }
    int GetPreferred() const { return preferred_; }

    bool IsZero(int skill) const { return Get(skill) == 0; }
    bool IsTrainee(int skill) const { return Get(skill) >= kTrainee; }
    bool IsAdept(int skill) const { return Get(skill) >= kAdept; }
    bool IsMaster(int skill) const { return Get(skill) >= kMaster; }

    // The highest skill above 0 (the lowest id among equals), -1 when all
    // are 0; value (may be null) receives its value.
    int GetBest(int* value) const;
    int Sum() const;
    int CountMastered() const;
    bool HasMastered() const { return CountMastered() > 0; }
    bool HasThreeMastered() const { return CountMastered() >= 3; }
    // The child-prodigy and all-mastered awards of the villager.
    void CheckAwards(const CVillager& villager) const;

private:
    friend struct CVillagerSaveRecord;

    int32_t values_[kSkillCount] = {};
    int32_t preferred_ = -1;
};

// Up to three topics (TopicId 0-78), -1 for an empty entry; the likes and the
// dislikes are the same set with their own topic list text.
class CVillagerTopics {
public:
    static constexpr int kEntries = 3;
    static constexpr size_t kTextSize = 1024;

    void Clear();
    // False when the topic is held already or all three entries are taken.
    bool Add(int topic);
    bool Remove(int topic);
    bool Contains(int topic) const;
    int GetEntry(int i) const { return (i >= 0 && i < kEntries) ? topics_[i] : -1; }

protected:
    friend struct CVillagerSaveRecord;

    // Adds 0-2 topics, each a 25 % draw, avoiding the topics in avoid (may be null).
    void RandomizeAvoiding(const CVillagerTopics* avoid);
    // The held topics cut from a comma list, joined by commas, into out.
    const char* BuildText(const char* list, char* out) const;

    int32_t topics_[kEntries] = {-1, -1, -1};
};

class CVillagerLikes : public CVillagerTopics {
public:
    static constexpr int kListTextId = 373;  // eSayLikesList
    void Randomize() { RandomizeAvoiding(nullptr); }
    // Valid until the next likes text is asked for.
    const char* GetText() const;
};

class CVillagerDislikes : public CVillagerTopics {
public:
    static constexpr int kListTextId = 374;  // eSayDislikesList
    // Never picks one of the given likes.
    void Randomize(const CVillagerLikes& likes) { RandomizeAvoiding(&likes); }
    // Valid until the next dislikes text is asked for.
    const char* GetText() const;
};

// The 284-byte record of one villager in a saved game: an in-use byte, then
// the identity, physiology, skills, likes and dislikes field by field.
struct CVillagerSaveRecord {
    static constexpr size_t kSize = 284;
    static constexpr size_t kInUse = 0;
    static constexpr size_t kIdentity = 4;
    static constexpr size_t kPhysiology = 172;
    static constexpr size_t kSkills = 236;
    static constexpr size_t kLikes = 260;
    static constexpr size_t kDislikes = 272;

    // Writes in-use 1 and the five records at base; pad bytes are written 0.
    static void Write(ByteWriter& out, size_t base, const CVillagerIdentity& identity,
                      const CVillagerPhysiology& physiology, const CVillagerSkills& skills,
                      const CVillagerLikes& likes, const CVillagerDislikes& dislikes);
    // False for an end marker (in-use byte 0) or bytes beyond the block; the
    // records are left as they were then. Every text field is terminated in
    // its last byte; other values are taken as stored.
    static bool Read(ByteReader& in, size_t base, CVillagerIdentity& identity, CVillagerPhysiology& physiology,
                     CVillagerSkills& skills, CVillagerLikes& likes, CVillagerDislikes& dislikes);

    // The same on a record of its own.
    uint8_t bytes[kSize] = {};
    void Write(const CVillagerIdentity& identity, const CVillagerPhysiology& physiology, const CVillagerSkills& skills,
               const CVillagerLikes& likes, const CVillagerDislikes& dislikes);
    bool Read(CVillagerIdentity* identity, CVillagerPhysiology* physiology, CVillagerSkills* skills,
              CVillagerLikes* likes, CVillagerDislikes* dislikes) const;
    bool InUse() const { return bytes[kInUse] != 0; }
};
