#pragma once
// The villager's five saved records (who it is, its body, its skills, its
// likes and dislikes) and their 284-byte saved form.
#include <cstddef>
#include <cstdint>

class CVillager;

enum SkillId : int {
    eSkill_None = -1,
    eSkill_Farming = 0,
    eSkill_Breeding = 1,
    eSkill_Healing = 2,
    eSkill_Research = 3,
    eSkill_Construction = 4,
};

class CVillagerIdentity {
public:
    void Init();
    void ChooseName(int familyIndex);
    void CopyFrom(const CVillagerIdentity& o) { *this = o; }

    bool IsChild() const { return age < 280; }
    bool IsAdult() const { return age >= 280; }
    bool IsTooYoungToMate() const { return age < 360; }
    bool IsElderly() const { return age >= 1000; }
    bool HasOldLooks() const { return age >= 1100; }
    bool IsElder() const;
    bool IsFemale() const { return sex == 1; }
    bool IsMale() const { return sex == 0; }

    int GetAge() const { return age; }
    void SetAge(int a) { age = a; }
    int GetSex() const { return sex; }
    void SetSex(int s) { sex = s; }
    int GetFirstNameIndex() const { return firstNameIndex; }
    int GetFamilyIndex() const { return familyIndex; }
    const char* GetName() const { return firstName; }
    void SetName(const char* name);
    int GetLook() const { return look; }
    void SetLook(int v) { look = v < 0 ? 0 : v > 29 ? 29 : v; }
    int GetClothes() const { return clothes; }
    void SetClothes(int v) { clothes = v; }
    const char* GetFatherName() const { return fatherName; }
    const char* GetMotherName() const { return motherName; }
    void SetFatherName(const char* name);
    void SetMotherName(const char* name);
    int GetFatherLook() const { return fatherLook; }
    int GetFatherClothes() const { return fatherClothes; }
    int GetMotherLook() const { return motherLook; }
    int GetMotherClothes() const { return motherClothes; }
    void SetFatherLook(int v) { fatherLook = v; }
    void SetFatherClothes(int v) { fatherClothes = v; }
    void SetMotherLook(int v) { motherLook = v; }
    void SetMotherClothes(int v) { motherClothes = v; }

    int32_t age = 0;
    int32_t sex = 0;
    int32_t firstNameIndex = 0;
    int32_t familyIndex = 0;
    char firstName[28] = {};
    int32_t look = 0;
    int32_t clothes = 0;
    char fatherName[25] = {};
    char motherName[25] = {};
    int32_t fatherLook = 0;
    int32_t fatherClothes = 0;
    int32_t motherLook = 0;
    int32_t motherClothes = 0;
};

class CVillagerPhysiology {
public:
    void Init(int age);
    int GetHealth() const { return health; }
    void SetHealth(int h, int cause);
    bool IsLiving() const { return health > 0; }
    bool IsDead() const { return health < 1; }
    bool IsChief() const { return chief != 0; }
    void SetChief(bool v) { chief = v; }
    bool IsChiefCandidate() const { return chiefCandidate != 0; }
    void SetChiefCandidate(bool v) { chiefCandidate = v; }
    bool IsSick() const { return sick != 0; }
    bool IsPregnant() const { return conceptionAge != 0; }
    int GetBabyCount() const { return babyCount; }
    void SetBabyCount(int n) { babyCount = n; }
    void SetConceptionAge(int a) { conceptionAge = a; }
    bool IsBodyKept() const { return keepBody != 0; }
    int GetDropX() const { return dropX; }
    int GetDropY() const { return dropY; }
    void SetDropX(int v) { dropX = v; }
    void SetDropY(int v) { dropY = v; }
    int GetJob() const { return job; }
    void SetJob(int v) { job = v; }
    int GetJumpHeight() const { return jumpHeight; }
    void CheckLongReign() {}

    int32_t health = 90;
    int32_t cause = -1;
    uint8_t chief = 0;
    uint8_t chiefCandidate = 0;
    uint8_t sick = 0;
    int32_t conceptionAge = 0;
    int32_t babyCount = 0;
    uint8_t keepBody = 0;
    int32_t dropX = 0;
    int32_t dropY = 0;
    int32_t job = 0;
    int32_t jumpHeight = 30;
};

class CVillagerSkills {
public:
    static constexpr int kCount = 5;
    void Init();
    void CopyFrom(const CVillagerSkills& o) { *this = o; }
    int Get(int skill) const { return skill >= 0 && skill < kCount ? values[skill] : 0; }
    void Set(int skill, int value);
    void SetPreferred(int skill) { preferred = skill; }
    int GetPreferred() const { return preferred; }
    void CheckAwards(CVillager&) {}

    int32_t values[kCount] = {};
    int32_t preferred = -1;
};

class CVillagerTopics {
public:
    void Clear();
    bool Add(int topic);
    bool Remove(int topic);
    bool Contains(int topic) const;
    int32_t topics[3] = {-1, -1, -1};
};

class CVillagerLikes : public CVillagerTopics {
public:
    void Randomize();
};

class CVillagerDislikes : public CVillagerTopics {
public:
    void Randomize(const CVillagerLikes& likes);
};

// The saved form of one villager.
struct CVillagerSaveRecord {
    static constexpr size_t kSize = 284;
    uint8_t bytes[kSize];

    void Write(const CVillagerIdentity& id, const CVillagerPhysiology& body, const CVillagerSkills& skills,
               const CVillagerLikes& likes, const CVillagerDislikes& dislikes);
    bool Read(CVillagerIdentity* id, CVillagerPhysiology* body, CVillagerSkills* skills, CVillagerLikes* likes,
              CVillagerDislikes* dislikes) const;
    bool InUse() const { return bytes[0] != 0; }
};
