/*
 * Keeps a villager's identity, body, skills and tastes, and moves them to and from a fixed byte
 * layout. Setters for names, look, health and skills limit what they store, but loading copies
 * numbers raw, so later code must cope with odd values; the skill getters clamp on each read for
 * that reason. Likes and dislikes share one three-entry set, and likes have to be drawn first
 * because dislikes avoid them. Writing and reading use the same offset table, so a new or moved
 * field means changing the table, its asserts and both directions together. Several methods also
 * hand out awards as ages, reigns or skills pass their limits.
 */
#include "sim/villagers/villager_records.h"

#include <cstdint>
#include <cstring>

#include "engine/byte_io.h"
#include "engine/game.h"
#include "game/progress_events.h"
#include "game/research_levels.h"
#include "game/saturate.h"
#include "game/text_manager.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_clock.h"

namespace {

// Each list holds 125 names and ends with a comma; a name's index is its
// position, so the first and the last are never drawn (indexes 1-123).
const char* const kFemaleNames =
    "Aipi,Akua,Alapai,Alitipa,Aloha,Amaca,Ariki,Azizi,Bikini,Bora,Bua,Buca,Caia,Chuka,Cola,Coral,Dama,Epeli,"
    "Fafai,Febi,Gala,Gata,Ginger,Hakuna,Hina,Hope,Hula,Hunga,Ika,Itchi,Java,Jomba,Kanga,Kautawa,Kava,Kawena,"
    "Kei,Keiki,Kenya,Kipukai,Kitika,Kiwi,Kolea,Konichua,Kuka,Laka,Lalati,Lava,Lolla,Lomai,Lopa,Mai,Makawa,"
    "Manaka,Mama,Matate,Maya,Meza,Mikeka,Minga,Miti,Moala,Moka,Morea,Mua,Naioti,Nana,Napa,Natawa,Orata,Omawa,"
    "Pai,Paka,Palanke,Pangai,Papaya,Papete,Parai,Pesa,Pari,Pickle,Raiatea,Romi,Saka,Salote,Samoa,Sanda,Siki,"
    "Sirah,Soda,Swahili,Tagata,Takai,Tamata,Tapa,Tara,Tarita,Taroa,Tasiri,Taunga,Tautai,Tawa,Tiare,Tikina,"
    "Tilli,Tita,Titaua,Toga,Tonga,Tufi,Tuitui,Tupai,Unagi,Upawa,Vuaki,Vivi,Waikiki,Waipi,Waya,Wewe,Wiki,Yasa,"
    "Yasawa,Zania,Zucca,";
const char* const kMaleNames =
    "Akivi,Aku,Akuaku,Ahi,Ali,Aroi,Atoi,Atoro,Bau,Bem,Bico,Buco,Budi,Bong,Cakau,Cook,Dado,Daku,Dino,Dodi,Fatu,"
    "Gamay,Gavi,Gin,Hale,Hiapo,Holoku,Iapo,Jam,Jibo,Kayak,Kalau,Kao,Keiau,Kiamu,Kilu,Ko,Kontiki,Koro,Kulo,"
    "Kutu,Lapo,Lolo,Luau,Lulli,Machu,Mahoi,Mahu,Maro,Maupiti,Molo,Mojo,Motu,Naloto,Nasau,Nasinu,Natali,Natui,"
    "Nauru,Nobu,Noco,Nui,Obi,Ofu,Oro,Palau,Peep,Peku,Pichu,Pilipili,Pinot,Pio,Piko,Pod,Poi,Poh,Poku,Ponui,"
    "Popi,Poro,Puani,Puhi,Pukui,Rano,Ranui,Raraku,Ratu,Riki,Roko,Ruku,Sakou,Saeco,Sawau,Simbu,Spok,Tabu,Taku,"
    "Tapuari,Taro,Taupo,Tekoi,Tepeu,Tobi,Tokou,Tolu,Toto,Totolo,Truk,Tufo,Tui,Turuki,Umi,Uto,Udu,Vanau,"
    "Vinapu,Waipi,Wasabi,Watu,Watoto,Yakani,Yanuca,Yap,Yaro,Yapili,";

// At most kMaxNameLength characters of text, the rest of the field zeroed.
template <size_t N>
void CopyName(char (&field)[N], const char* text) {
    // The field needs room for 24 characters and a terminator, which the 25-byte parent names just
    // meet.
    static_assert(N > CVillagerIdentity::kMaxNameLength);
    // Null text counts as length 0 and leaves the field empty.
    size_t len = 0;
    while (text && len < CVillagerIdentity::kMaxNameLength && text[len] != '\0') ++len;
    // Clearing first supplies the terminator and removes leftovers of a longer old name, which
    // would otherwise reach the saved record. For the same reason text must not point into field
    // itself.
    std::memset(field, 0, N);
    if (len) std::memcpy(field, text, len);
}

// Entry index of a comma list into out (of size bytes), cut to fit.
void CopyListEntry(const char* list, int index, char* out, size_t size) {
    out[0] = '\0';
    const char* p = list;
    // Steps past index commas: in "Aipi,Akua,Alapai" index 2 stops at the A of Alapai. An index
    // beyond the list stops at the terminator and gives an empty entry.
    for (int i = 0; i < index && *p; ++p)
        if (*p == ',') ++i;
    size_t len = 0;
    // The + 1 keeps one byte free for the terminator, so size must be at least 1.
    while (p[len] && p[len] != ',' && len + 1 < size) {
        out[len] = p[len];
        ++len;
    }
    out[len] = '\0';
}

void GiveAward(int award) { CProgressEvents::Get().GiveAward(award); }

}  // namespace

// --- identity ---------------------------------------------------------------

void CVillagerIdentity::Init() {
    age_ = 0;
    sex_ = randN(100) > 49 ? 1 : 0;
    firstNameIndex_ = randN(99) + 1;
    familyIndex_ = randN(99) + 1;
    // The name stays empty, and the index drawn above is not turned into text here; ChooseName
    // draws a new index and fills both.
    std::memset(name_, 0, sizeof name_);
    clothes_ = randN(30);
    look_ = randN(30);
    std::memset(fatherName_, 0, sizeof fatherName_);
    std::memset(motherName_, 0, sizeof motherName_);
    fatherLook_ = fatherClothes_ = motherLook_ = motherClothes_ = 0;
    // -1 means no inherited skill, since 0 is a valid skill id.
    inheritedSkill_ = -1;
    inheritedSkillValue_ = 0;
    babyFatherFamily_ = 0;
    std::memset(babyFatherName_, 0, sizeof babyFatherName_);
    babyFatherClothes_ = 0;
    babyFatherLook_ = 0;
}

// The sex must be set before the call, because it selects the list. A family index other than -1
// is stored as given, without a range check.
void CVillagerIdentity::ChooseName(int familyIndex) {
    firstNameIndex_ = randN(123) + 1;
    familyIndex_ = familyIndex != -1 ? familyIndex : randN(50) + 1;
    char name[kNameSize];
    CopyListEntry(sex_ == 1 ? kFemaleNames : kMaleNames, firstNameIndex_, name, sizeof name);
    CopyName(name_, name);
}

// With medicine at level 3 the limit is 2 * 160 + 1000 = 1320. IsElderly differs: it stays at 1000
// whatever the research.
bool CVillagerIdentity::IsElder() const {
    int medicine = CResearchLevels::GetInstance().GetLevel(CResearchLevels::eMedicine);
    return age_ >= (medicine - 1) * 160 + VillagerAge::kElderly;
}

void CVillagerIdentity::AddAge(int units) {
    age_ = addSaturated(age_, units);
    // Tested after every addition, so the award is requested again each time a villager of 1800
    // units or more ages.
    if (age_ >= VillagerAge::kLongLife) GiveAward(kAwardAncientElder);
}

// All four setters cut at 24 characters, even where the field is 28 bytes long.
void CVillagerIdentity::SetName(const char* name) { CopyName(name_, name); }
void CVillagerIdentity::SetFatherName(const char* name) { CopyName(fatherName_, name); }
void CVillagerIdentity::SetMotherName(const char* name) { CopyName(motherName_, name); }
void CVillagerIdentity::SetBabyFatherName(const char* name) { CopyName(babyFatherName_, name); }

// Clamps to the 30 head rows: -5 becomes 0 and 42 becomes 29. Clothes have no such limit in their
// setter.
void CVillagerIdentity::SetLook(int look) { look_ = look < 0 ? 0 : look >= kLookCount ? kLookCount - 1 : look; }

// --- physiology -------------------------------------------------------------

void CVillagerPhysiology::Init(int age) {
    unspentSeconds_ = 0;
    // 0 would mean "never seen", and the villager would never age.
    lastStamp_ = GameClock() != 0 ? GameClock() : 1;
    // Reigns are measured on this counter, not on the identity's age, so the caller should pass
    // the age the villager starts with.
    processedAge_ = age;
    health_ = 90;
    causeOfDeath_ = eCause_Alive;
    chief_ = 0;
    chiefSince_ = 0;
    chiefCandidate_ = 0;
    sick_ = 0;
    conceptionAge_ = 0;
    babyCount_ = 0;
    keepBody_ = 0;
    dropX_ = dropY_ = 0;
    workObject_ = 0;
    reserved_ = 0;
    jumpHeight_ = kDefaultJumpHeight;
}

void CVillagerPhysiology::SetHealth(int health, int cause) {
    if (health > 0) {
        health_ = health > 100 ? 100 : health;
        // Any positive health wipes an earlier cause of death, so the cause argument matters only
        // when health ends at 0.
        causeOfDeath_ = eCause_Alive;
    } else {
        health_ = 0;
        causeOfDeath_ = cause;
    }
}

void CVillagerPhysiology::AddHealth(int delta, int cause) {
    // A loaded health may be anything; the sum must not overflow.
    int64_t sum = static_cast<int64_t>(health_) + delta;
    // From health 30 a delta of -50 gives -20, passed on as 0, so SetHealth records the cause.
    // From 90 a delta of 25 gives 115, passed on as 100, and the cause is dropped.
    SetHealth(sum > 100 ? 100 : sum < 0 ? 0 : static_cast<int>(sum), cause);
}

void CVillagerPhysiology::SetChief(bool chief) {
    chief_ = chief ? 1 : 0;
    // Setting the flag again restarts the reign as well, even if the villager was chief already.
    chiefSince_ = processedAge_;
}

void CVillagerPhysiology::CheckLongReign() const {
    // 0 stands for no recorded change of the flag, so a change stamped at processed age 0 is not
    // counted either.
    if (chiefSince_ == 0) return;
    // Both ages may come from a saved game, so the difference is taken in 64 bits to keep it from
    // overflowing.
    int64_t reign = static_cast<int64_t>(processedAge_) - chiefSince_;
    // Whole years only: a stamp of 400 qualifies at 1400, while 1399 gives 999 / 20 = 49 and does
    // not.
    if (reign / VillagerAge::kUnitsPerYear >= 50) GiveAward(kAwardLegendaryLeader);
}

// --- skills -----------------------------------------------------------------

namespace {
bool IsSkill(int skill) { return skill >= 0 && skill < kSkillCount; }
// Takes 64 bits so that Add can pass a sum that would not fit an int.
int ClampSkill(int64_t v) { return v < 0 ? 0 : v > CVillagerSkills::kMax ? CVillagerSkills::kMax : static_cast<int>(v); }
}  // namespace

void CVillagerSkills::Init() {
    for (int32_t& v : values_) v = 0;
    preferred_ = -1;
}

void CVillagerSkills::Set(int skill, int value) {
    if (IsSkill(skill)) values_[skill] = ClampSkill(value);
}

void CVillagerSkills::Add(int skill, int delta) {
    // Starts from the clamped value, not the stored one: a loaded 250 with a delta of -10 becomes
    // 90.
    if (IsSkill(skill)) values_[skill] = ClampSkill(static_cast<int64_t>(Get(skill)) + delta);
}

// Clamps the result but leaves the entry alone, so an odd loaded value is still written back
// unchanged.
int CVillagerSkills::Get(int skill) const { return IsSkill(skill) ? ClampSkill(values_[skill]) : 0; }

int CVillagerSkills::GetBest(int* value) const {
    int best = -1, bestValue = 0;
    // The strict comparison keeps the first of equal skills: values 40, 70, 70 give skill 1.
    // Starting at 0 means an untrained villager yields -1.
    for (int s = 0; s < kSkillCount; ++s)
        if (Get(s) > bestValue) {
            best = s;
            bestValue = Get(s);
        }
    if (value) *value = bestValue;
    return best;
}

int CVillagerSkills::Sum() const {
    int sum = 0;
    for (int s = 0; s < kSkillCount; ++s) sum += Get(s);
    return sum;
}

int CVillagerSkills::CountMastered() const {
    int n = 0;
    for (int s = 0; s < kSkillCount; ++s)
        if (Get(s) >= kMaster) ++n;
    return n;
}

void CVillagerSkills::CheckAwards(const CVillager& villager) const {
    int mastered = CountMastered();
    // The age limit here is 360 units, or 18 years, not the 280 at which IsChild turns false.
    if (villager.GetIdentity().GetAge() < VillagerAge::kMating && mastered > 0) GiveAward(kAwardChildProdigy);
    if (mastered == kSkillCount) GiveAward(kAwardFertile);
}

// --- likes and dislikes -----------------------------------------------------

void CVillagerTopics::Clear() {
    // -1 marks a free entry. Clear must come before a fresh draw, since Add only fills free
    // entries.
    for (int32_t& t : topics_) t = -1;
}

bool CVillagerTopics::Contains(int topic) const {
    for (int32_t t : topics_)
        if (t == topic) return true;
    return false;
}

bool CVillagerTopics::Add(int topic) {
    // This also turns away -1: while an entry is free, Contains(-1) is true, and when none is free
    // the loop below finds no place.
    if (Contains(topic)) return false;
    for (int32_t& t : topics_)
        if (t == -1) {
            t = topic;
            return true;
        }
    return false;
}

bool CVillagerTopics::Remove(int topic) {
    for (int32_t& t : topics_)
        if (t == topic) {
            // Leaves a gap instead of moving later entries up, so code that walks the entries has
            // to skip -1 in the middle. The next Add takes the first gap.
            t = -1;
            return true;
        }
    return false;
}

void CVillagerTopics::RandomizeAvoiding(const CVillagerTopics* avoid) {
    Clear();
    int count = 0;
    // Two independent 25 % draws: about 56 % of villagers get no topic, 38 % one and 6 % two. The
    // third entry stays free for a later Add.
    for (int i = 0; i < 2; ++i)
        if (randN(100) < 25) ++count;
    for (int i = 0; i < count; ++i) {
        int topic;
        // Draws again until the topic is new. At most four are barred, three in avoid and one
        // already picked here, so the topic count must stay above four for this loop to end.
        do topic = randN(kTopicCount);
        while (Contains(topic) || (avoid && avoid->Contains(topic)));
        Add(topic);
    }
}

// The out buffer must hold kTextSize bytes. Topics appear in entry order, and with none to show
// the text is empty.
const char* CVillagerTopics::BuildText(const char* list, char* out) const {
    size_t n = 0;
    for (int32_t topic : topics_) {
        // Skips free entries, and stops adding once the buffer is full.
        if (topic < 0 || n >= kTextSize) continue;
        const char* p = list;
        for (int32_t commas = 0; commas < topic && *p; ++p)
            if (*p == ',') ++commas;
        // A topic beyond the end of the list, possible in a loaded record, is left out without an
        // extra comma.
        if (*p == '\0') continue;
        while (*p && *p != ',' && n < kTextSize - 1) out[n++] = *p++;
        // Each topic is followed by a comma and the last comma becomes the terminator: "a,b," has
        // n = 4, and out[3] is overwritten to give "a,b". Copying stops at kTextSize - 1, so even
        // a full buffer has room for that final byte.
        if (n < kTextSize) out[n++] = ',';
    }
    if (n > 0)
        out[n - 1] = '\0';
    else
        out[0] = '\0';
    return out;
}

namespace {
const char* TopicList(int id) {
    CTextManager* texts = CTextManager::GetInstance();
    // Never passes a null fallback, because BuildText reads through the pointer at once.
    return texts ? texts->GetString(id) : "";
}
}  // namespace

const char* CVillagerLikes::GetText() const {
    // One buffer for all villagers' likes; dislikes have their own, so one text of each kind can
    // be held at the same time.
    static char text[kTextSize];
    return BuildText(TopicList(kListTextId), text);
}

const char* CVillagerDislikes::GetText() const {
    static char text[kTextSize];
    return BuildText(TopicList(kListTextId), text);
}

// --- the saved record -------------------------------------------------------

namespace {

// Byte offsets inside the record, in field order.
namespace Off {
// Numbers take 4 bytes at multiples of 4, and texts take their array size. The father's name fills
// 56-80 and the mother's 81-105, leaving 106 and 107 as padding before 108.
constexpr size_t kAge = 4, kSex = 8, kFirstNameIndex = 12, kFamilyIndex = 16, kName = 20, kLook = 48,
                 kClothes = 52, kFatherName = 56, kMotherName = 81, kFatherLook = 108, kFatherClothes = 112,
                 kMotherLook = 116, kMotherClothes = 120, kInheritedSkill = 124, kInheritedSkillValue = 128,
                 kBabyFatherFamily = 132, kBabyFatherName = 136, kBabyFatherClothes = 164, kBabyFatherLook = 168;
// Flags take a single byte, mostly followed by padding up to the next number. Chief candidate and
// sick sit side by side at 200 and 201, so neither may be written as a wider value.
constexpr size_t kUnspent = 172, kLastStamp = 176, kProcessedAge = 180, kHealth = 184, kCause = 188, kChief = 192,
                 kChiefSince = 196, kChiefCandidate = 200, kSick = 201, kConceptionAge = 204, kBabyCount = 208,
                 kKeepBody = 212, kDropX = 216, kDropY = 220, kWorkObject = 224, kReserved = 228, kJumpHeight = 232;
// Five skill values of 4 bytes fill 236-255, directly before the preferred skill, so a sixth skill
// would need a new layout.
constexpr size_t kSkillValues = 236, kPreferred = 256;
}  // namespace Off

// These asserts tie the offsets to the array sizes and section starts, so resizing a name or a
// topic set stops the build instead of shifting saved data. The last two add up as 260 + 12 = 272
// and 272 + 12 = 284.
static_assert(Off::kName + CVillagerIdentity::kNameSize == Off::kLook);
static_assert(Off::kFatherName + CVillagerIdentity::kParentNameSize == Off::kMotherName);
static_assert(Off::kBabyFatherName + CVillagerIdentity::kNameSize == Off::kBabyFatherClothes);
static_assert(Off::kBabyFatherLook + 4 == CVillagerSaveRecord::kPhysiology);
static_assert(Off::kJumpHeight + 4 == CVillagerSaveRecord::kSkills);
static_assert(Off::kSkillValues == CVillagerSaveRecord::kSkills && Off::kPreferred + 4 == CVillagerSaveRecord::kLikes);
static_assert(CVillagerSaveRecord::kLikes + 4 * CVillagerTopics::kEntries == CVillagerSaveRecord::kDislikes);
static_assert(CVillagerSaveRecord::kDislikes + 4 * CVillagerTopics::kEntries == CVillagerSaveRecord::kSize);

// Text fields travel whole (bytes behind the terminator included) so a
// record saves back exactly as it was read; the last byte always ends it.
template <size_t N>
void WriteField(ByteWriter& out, size_t at, const char (&field)[N]) {
    // N comes from the array itself, so the 25-byte and 28-byte names each travel at their own
    // size.
    out.Bytes(at, field, N);
}
template <size_t N>
void ReadField(ByteReader& in, size_t at, char (&field)[N]) {
    in.Bytes(at, field, N);
    field[N - 1] = '\0';
}

void WriteTopics(ByteWriter& out, size_t at, const int32_t (&topics)[CVillagerTopics::kEntries]) {
    for (int i = 0; i < CVillagerTopics::kEntries; ++i) out.I32(at + 4 * i, topics[i]);
}
void ReadTopics(ByteReader& in, size_t at, int32_t (&topics)[CVillagerTopics::kEntries]) {
    // Entries keep their positions, gaps included, and are not checked against the topic range.
    for (int i = 0; i < CVillagerTopics::kEntries; ++i) topics[i] = in.I32(at + 4 * i);
}

}  // namespace

void CVillagerSaveRecord::Write(ByteWriter& out, size_t base, const CVillagerIdentity& id,
                                const CVillagerPhysiology& ph, const CVillagerSkills& sk, const CVillagerLikes& likes,
                                const CVillagerDislikes& dislikes) {
    static const uint8_t kZeros[kSize] = {};
    // Has to come first: it covers the whole record, so any field written earlier would be lost.
    // It also gives the padding bytes a fixed value.
    out.Bytes(base, kZeros, kSize);
    out.U8(base + kInUse, 1);

    out.I32(base + Off::kAge, id.age_);
    out.I32(base + Off::kSex, id.sex_);
    out.I32(base + Off::kFirstNameIndex, id.firstNameIndex_);
    out.I32(base + Off::kFamilyIndex, id.familyIndex_);
    WriteField(out, base + Off::kName, id.name_);
    out.I32(base + Off::kLook, id.look_);
    out.I32(base + Off::kClothes, id.clothes_);
    WriteField(out, base + Off::kFatherName, id.fatherName_);
    WriteField(out, base + Off::kMotherName, id.motherName_);
    out.I32(base + Off::kFatherLook, id.fatherLook_);
    out.I32(base + Off::kFatherClothes, id.fatherClothes_);
    out.I32(base + Off::kMotherLook, id.motherLook_);
    out.I32(base + Off::kMotherClothes, id.motherClothes_);
    out.I32(base + Off::kInheritedSkill, id.inheritedSkill_);
    out.I32(base + Off::kInheritedSkillValue, id.inheritedSkillValue_);
    out.I32(base + Off::kBabyFatherFamily, id.babyFatherFamily_);
    WriteField(out, base + Off::kBabyFatherName, id.babyFatherName_);
    out.I32(base + Off::kBabyFatherClothes, id.babyFatherClothes_);
    out.I32(base + Off::kBabyFatherLook, id.babyFatherLook_);

    out.U32(base + Off::kUnspent, ph.unspentSeconds_);
    out.U32(base + Off::kLastStamp, ph.lastStamp_);
    out.I32(base + Off::kProcessedAge, ph.processedAge_);
    out.I32(base + Off::kHealth, ph.health_);
    out.I32(base + Off::kCause, ph.causeOfDeath_);
    out.U8(base + Off::kChief, ph.chief_);
    out.I32(base + Off::kChiefSince, ph.chiefSince_);
    out.U8(base + Off::kChiefCandidate, ph.chiefCandidate_);
    out.U8(base + Off::kSick, ph.sick_);
    out.I32(base + Off::kConceptionAge, ph.conceptionAge_);
    out.I32(base + Off::kBabyCount, ph.babyCount_);
    out.U8(base + Off::kKeepBody, ph.keepBody_);
    out.I32(base + Off::kDropX, ph.dropX_);
    out.I32(base + Off::kDropY, ph.dropY_);
    out.I32(base + Off::kWorkObject, ph.workObject_);
    out.U8(base + Off::kReserved, ph.reserved_);
    out.I32(base + Off::kJumpHeight, ph.jumpHeight_);

    // Takes the raw values rather than Get, which would clamp them and change a loaded record on
    // saving.
    for (int s = 0; s < kSkillCount; ++s) out.I32(base + Off::kSkillValues + 4 * s, sk.values_[s]);
    out.I32(base + Off::kPreferred, sk.preferred_);
    WriteTopics(out, base + kLikes, likes.topics_);
    WriteTopics(out, base + kDislikes, dislikes.topics_);
}

bool CVillagerSaveRecord::Read(ByteReader& in, size_t base, CVillagerIdentity& id, CVillagerPhysiology& ph,
                               CVillagerSkills& sk, CVillagerLikes& likes, CVillagerDislikes& dislikes) {
    // The first test protects the second: the sizes are unsigned, so with base past the end the
    // subtraction would wrap to a huge number. With 300 bytes and base 284 only 16 remain, and the
    // read is refused.
    if (base > in.Size() || in.Size() - base < kSize) return false;
    // Both refusals come before the first assignment, which is what leaves the caller's records
    // untouched.
    if (in.U8(base + kInUse) == 0) return false;

    id.age_ = in.I32(base + Off::kAge);
    id.sex_ = in.I32(base + Off::kSex);
    id.firstNameIndex_ = in.I32(base + Off::kFirstNameIndex);
    id.familyIndex_ = in.I32(base + Off::kFamilyIndex);
    ReadField(in, base + Off::kName, id.name_);
    id.look_ = in.I32(base + Off::kLook);
    id.clothes_ = in.I32(base + Off::kClothes);
    ReadField(in, base + Off::kFatherName, id.fatherName_);
    ReadField(in, base + Off::kMotherName, id.motherName_);
    id.fatherLook_ = in.I32(base + Off::kFatherLook);
    id.fatherClothes_ = in.I32(base + Off::kFatherClothes);
    id.motherLook_ = in.I32(base + Off::kMotherLook);
    id.motherClothes_ = in.I32(base + Off::kMotherClothes);
    id.inheritedSkill_ = in.I32(base + Off::kInheritedSkill);
    id.inheritedSkillValue_ = in.I32(base + Off::kInheritedSkillValue);
    id.babyFatherFamily_ = in.I32(base + Off::kBabyFatherFamily);
    ReadField(in, base + Off::kBabyFatherName, id.babyFatherName_);
    id.babyFatherClothes_ = in.I32(base + Off::kBabyFatherClothes);
    id.babyFatherLook_ = in.I32(base + Off::kBabyFatherLook);

    ph.unspentSeconds_ = in.U32(base + Off::kUnspent);
    ph.lastStamp_ = in.U32(base + Off::kLastStamp);
    ph.processedAge_ = in.I32(base + Off::kProcessedAge);
    // Stored directly, not through SetHealth, so health may lie outside 0-100 and need not agree
    // with the cause of death until the next change.
    ph.health_ = in.I32(base + Off::kHealth);
    ph.causeOfDeath_ = in.I32(base + Off::kCause);
    ph.chief_ = in.U8(base + Off::kChief);
    ph.chiefSince_ = in.I32(base + Off::kChiefSince);
    ph.chiefCandidate_ = in.U8(base + Off::kChiefCandidate);
    ph.sick_ = in.U8(base + Off::kSick);
    ph.conceptionAge_ = in.I32(base + Off::kConceptionAge);
    ph.babyCount_ = in.I32(base + Off::kBabyCount);
    ph.keepBody_ = in.U8(base + Off::kKeepBody);
    ph.dropX_ = in.I32(base + Off::kDropX);
    ph.dropY_ = in.I32(base + Off::kDropY);
    ph.workObject_ = in.I32(base + Off::kWorkObject);
    ph.reserved_ = in.U8(base + Off::kReserved);
    ph.jumpHeight_ = in.I32(base + Off::kJumpHeight);

    for (int s = 0; s < kSkillCount; ++s) sk.values_[s] = in.I32(base + Off::kSkillValues + 4 * s);
    sk.preferred_ = in.I32(base + Off::kPreferred);
    ReadTopics(in, base + kLikes, likes.topics_);
    ReadTopics(in, base + kDislikes, dislikes.topics_);
    return true;
}

void CVillagerSaveRecord::Write(const CVillagerIdentity& id, const CVillagerPhysiology& ph, const CVillagerSkills& sk,
                                const CVillagerLikes& likes, const CVillagerDislikes& dislikes) {
    // Wraps this record's own bytes and writes at base 0, so both forms share one layout.
    ByteWriter out(bytes, kSize);
    Write(out, 0, id, ph, sk, likes, dislikes);
}

bool CVillagerSaveRecord::Read(CVillagerIdentity* id, CVillagerPhysiology* ph, CVillagerSkills* sk,
                               CVillagerLikes* likes, CVillagerDislikes* dislikes) const {
    // All five targets are required, since the shared Read takes references and fills every
    // record.
    if (!id || !ph || !sk || !likes || !dislikes) return false;
    ByteReader in(bytes, kSize);
    return Read(in, 0, *id, *ph, *sk, *likes, *dislikes);
}
