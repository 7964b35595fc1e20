/*
 * Checks the 284-byte villager record and the parts it is made of: identity, physiology, skills,
 * likes and dislikes. The record tests build an image byte by byte, read it into the parts, check
 * them through their getters and write them back. The later tests use the parts alone; where
 * chance is involved, ScriptedDraws supplies the drawn numbers and reports the bounds asked for,
 * so the order of the draws is fixed as well. Research levels, texts and the award receiver are
 * shared state, which the tests that change them put back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/byte_io.h"
#include "game/progress_events.h"
#include "game/research_levels.h"
#include "game/text_manager.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_records.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

using testing_support::ScriptedDraws;

namespace {

using Rec = CVillagerSaveRecord;

// Holds one set of the five parts. Read and Write work on the same set, so writing after a read
// shows what survived in the parts.
struct Records {
    CVillagerIdentity id;
    CVillagerPhysiology ph;
    CVillagerSkills sk;
    CVillagerLikes likes;
    CVillagerDislikes dislikes;

    // base is where the record starts in the block. The reader gets the size of the whole block,
    // so it can tell when a record would run past the end.
    bool Read(const std::vector<uint8_t>& bytes, size_t base = 0) {
        ByteReader in(bytes.data(), bytes.size());
        return Rec::Read(in, base, id, ph, sk, likes, dislikes);
    }
    std::vector<uint8_t> Write() const {
        // Starts from 0xEE, not zero, so a byte the writer leaves out is seen in the result.
        std::vector<uint8_t> bytes(Rec::kSize, 0xEE);
        ByteWriter out(bytes.data(), bytes.size());
        Rec::Write(out, 0, id, ph, sk, likes, dislikes);
        return bytes;
    }
};

// Fills a name field of n bytes: the text, its terminator, filler, and a zero in the last byte.
// "Tiare" at 20 with n = 28 takes 20-24, the terminator 25, filler 26-46 and the last zero 47. The
// text must be shorter than n.
void Text(std::vector<uint8_t>& b, size_t at, size_t n, const char* text, char fillAfter) {
    size_t len = std::strlen(text);
    std::memcpy(b.data() + at, text, len);
    b[at + len] = 0;
    for (size_t i = len + 1; i + 1 < n; ++i) b[at + i] = static_cast<uint8_t>(fillAfter);
    b[at + n - 1] = 0;
}

// Kailani's mother, Tiare: a pregnant chief healer with two likes and one
// dislike, names with leftovers behind their terminators.
std::vector<uint8_t> TiareRecord() {
    // Starting from zero leaves the pads zero, which the byte-for-byte comparison needs because
    // the writer puts zeros there.
    std::vector<uint8_t> b(Rec::kSize, 0);
    ByteWriter w(b.data(), b.size());
    w.U8(0, 1);
    w.I32(4, 640);   // age
    w.I32(8, 1);     // female
    w.I32(12, 104);  // first-name index
    w.I32(16, 17);   // family
    Text(b, 20, 28, "Tiare", 'x');
    w.I32(48, 12);  // look
    w.I32(52, 29);  // the chief's robe
    Text(b, 56, 25, "Motu", 'q');
    Text(b, 81, 25, "Hina", 0);
    w.I32(108, 3);
    w.I32(112, 7);
    w.I32(116, 19);
    // The mother's clothes.
    w.I32(120, 22);
    w.I32(124, 2);   // inherited skill: healing
    w.I32(128, 14);  // its value
    w.I32(132, 33);  // baby's father's family
    Text(b, 136, 28, "Kontiki", 'z');
    w.I32(164, 11);
    // The look of the baby's father.
    w.I32(168, 6);
    w.U32(172, 95);           // unspent seconds
    // All four bytes differ, so a wrong byte order would show, and the top bit is set, so the
    // value needs the full unsigned range.
    w.U32(176, 0x89ABCDEFu);  // last stamp
    w.I32(180, 633);
    // Health.
    w.I32(184, 77);
    w.I32(188, -1);
    w.U8(192, 1);  // chief
    // The age at which she became chief.
    w.I32(196, 590);
    w.U8(200, 0);
    w.U8(201, 1);  // sick
    w.I32(204, 620);
    // The number of babies expected.
    w.I32(208, 2);
    w.U8(212, 0);
    // The drop point, x then y; a negative x must survive the trip.
    w.I32(216, -40);
    w.I32(220, 1900);
    w.I32(224, 9);
    w.I32(232, 30);
    // In the order of the skill ids, so healing, id 2, has 91.
    const int32_t skills[5] = {12, 0, 91, 48, 3};
    for (int s = 0; s < 5; ++s) w.I32(236 + 4 * s, skills[s]);
    w.I32(256, 2);
    // The empty entries, -1, stand between and before used ones to show that gaps keep their place
    // and are not closed up on reading.
    const int32_t likes[3] = {29, -1, 40}, dislikes[3] = {-1, 13, -1};
    for (int i = 0; i < 3; ++i) {
        w.I32(260 + 4 * i, likes[i]);
        w.I32(272 + 4 * i, dislikes[i]);
    }
    return b;
}

TEST(VillagerRecord, ExampleVillagerReadsEveryFieldAndSavesBackByteForByte) {
    std::vector<uint8_t> bytes = TiareRecord();
    Records r;
    ASSERT_TRUE(r.Read(bytes));
    EXPECT_EQ(r.id.GetAge(), 640);
    EXPECT_TRUE(r.id.IsFemale());
    EXPECT_STREQ(r.id.GetName(), "Tiare");
    EXPECT_STREQ(r.id.GetFatherName(), "Motu");
    EXPECT_STREQ(r.id.GetMotherName(), "Hina");
    EXPECT_STREQ(r.id.GetBabyFatherName(), "Kontiki");
    EXPECT_EQ(r.id.GetClothes(), 29);
    EXPECT_EQ(r.id.GetMotherClothes(), 22);
    EXPECT_EQ(r.id.GetInheritedSkill(), 2);
    EXPECT_EQ(r.id.GetBabyFatherLook(), 6);
    EXPECT_EQ(r.ph.GetLastStamp(), 0x89ABCDEFu);
    EXPECT_EQ(r.ph.GetHealth(), 77);
    EXPECT_TRUE(r.ph.IsChief());
    EXPECT_EQ(r.ph.GetChiefSince(), 590);
    EXPECT_TRUE(r.ph.IsSick());
    EXPECT_TRUE(r.ph.IsPregnant());
    EXPECT_EQ(r.ph.GetBabyCount(), 2);
    EXPECT_EQ(r.ph.GetDropX(), -40);
    EXPECT_EQ(r.ph.GetJob(), 9);
    EXPECT_EQ(r.sk.Get(eSkill_Healing), 91);
    EXPECT_EQ(r.sk.GetPreferred(), eSkill_Healing);
    EXPECT_TRUE(r.likes.Contains(40));
    EXPECT_EQ(r.likes.GetEntry(1), -1);
    EXPECT_TRUE(r.dislikes.Contains(13));
    // The filler behind the terminators has to come back too, so the parts must keep the whole
    // name fields and not just the text.
    std::vector<uint8_t> saved = r.Write();
    // ASSERT stops at the first byte that differs; later ones would add little.
    for (size_t i = 0; i < Rec::kSize; ++i) ASSERT_EQ(saved[i], bytes[i]) << "byte " << i;
}

TEST(VillagerRecord, EndMarkerAndShortBlockAreNotRecords) {
    std::vector<uint8_t> bytes = TiareRecord();
    bytes[0] = 0;
    Records r;
    r.id.Init();
    // A marker to show that a refused read leaves the parts as they were.
    r.id.SetName("Kept");
    EXPECT_FALSE(r.Read(bytes));
    EXPECT_STREQ(r.id.GetName(), "Kept");
    bytes[0] = 1;
    // The first byte is valid again, so the missing last byte alone must cause the refusal.
    bytes.pop_back();
    EXPECT_FALSE(r.Read(bytes));
    std::vector<uint8_t> two(2 * Rec::kSize, 0);
    // The first record's place stays zero, an end marker, so the read succeeds only if base is
    // respected.
    std::memcpy(two.data() + Rec::kSize, TiareRecord().data(), Rec::kSize);
    EXPECT_TRUE(r.Read(two, Rec::kSize));
    // A record from 285 would end at 569, one past the 568 bytes of the block.
    EXPECT_FALSE(r.Read(two, Rec::kSize + 1));
}

TEST(VillagerRecord, HostileRecordLoadsSafely) {
    std::vector<uint8_t> bytes = TiareRecord();
    std::memset(bytes.data() + 20, 'A', 28);   // first name without terminator
    // Covers two fields of 25 bytes in one go, 56-80 and 81-105, so the father's name has no
    // terminator before the mother's begins.
    std::memset(bytes.data() + 56, 'B', 50);   // both parents' names
    std::memset(bytes.data() + 136, 'C', 28);  // baby's father's name
    ByteWriter w(bytes.data(), bytes.size());
    w.I32(124, 77);   // inherited skill out of range
    w.I32(256, -9);   // preferred skill out of range
    w.I32(184, 5000); // health beyond the cap
    Records r;
    ASSERT_TRUE(r.Read(bytes));
    // The reader ends each name in the last byte of its field, which leaves 28 - 1 = 27 or 25 - 1
    // = 24 characters.
    EXPECT_EQ(std::strlen(r.id.GetName()), 27u);
    EXPECT_EQ(std::strlen(r.id.GetFatherName()), 24u);
    EXPECT_EQ(std::strlen(r.id.GetMotherName()), 24u);
    EXPECT_EQ(std::strlen(r.id.GetBabyFatherName()), 27u);
    // A stored skill id is only ever used through the skill operations,
    // which ignore ids outside 0-4.
    EXPECT_EQ(r.sk.Get(r.id.GetInheritedSkill()), 0);
    EXPECT_EQ(r.sk.Get(r.sk.GetPreferred()), 0);
    r.sk.Set(r.id.GetInheritedSkill(), 50);
    r.sk.Add(r.sk.GetPreferred(), 50);
    // Neither the Set with id 77 nor the Add with id -9 changed a skill, so the sum is still that
    // of the stored values, 154.
    EXPECT_EQ(r.sk.Sum(), 12 + 91 + 48 + 3);
    // Even on top of 5000 this sum, 2,000,005,000, fits in a 32-bit int; the result is then cut to
    // 100.
    r.ph.AddHealth(2'000'000'000, eCause_Disease);
    EXPECT_EQ(r.ph.GetHealth(), 100);
    // Saving writes the fields as held: the names end in their last byte.
    std::vector<uint8_t> saved = r.Write();
    EXPECT_EQ(saved[20 + 27], 0);
    EXPECT_EQ(saved[56 + 24], 0);
    EXPECT_EQ(saved[81 + 24], 0);
}

TEST(VillagerRecord, PadsAreWrittenZero) {
    Records r;
    ASSERT_TRUE(r.Read(TiareRecord()));
    std::vector<uint8_t> saved = r.Write();
    // These bytes fill the gaps behind single-byte fields and behind the names, so that the next
    // four-byte field starts at a multiple of four. One left unwritten would read 0xEE.
    for (size_t pad : {1, 2, 3, 106, 107, 193, 194, 195, 202, 203, 213, 214, 215, 229, 230, 231})
        EXPECT_EQ(saved[pad], 0) << pad;
}

TEST(VillagerHealth, ClampsAndCause) {
    CVillagerPhysiology ph;
    ph.Init(0);
    struct Case {
        // Health is kept within 0-100, and the cause is stored only when the result is 0. The rows
        // run on one object, so the third also shows that the old cause is cleared to -1.
        int set, cause, health, storedCause;
    } cases[] = {{0, eCause_Starvation, 0, eCause_Starvation},
                 {-30, eCause_OldAge, 0, eCause_OldAge},
                 {150, eCause_Disease, 100, -1},
                 {1, eCause_Disease, 1, -1}};
    for (const Case& c : cases) {
        ph.SetHealth(c.set, c.cause);
        EXPECT_EQ(ph.GetHealth(), c.health) << c.set;
        EXPECT_EQ(ph.GetCauseOfDeath(), c.storedCause) << c.set;
    }
    ph.SetHealth(0, eCause_WorkAccident);
    EXPECT_TRUE(ph.IsDead());
    // Adding health to a dead villager brings it back to life and forgets the cause.
    ph.AddHealth(40, eCause_Disease);
    EXPECT_TRUE(ph.IsLiving());
    EXPECT_EQ(ph.GetCauseOfDeath(), -1);
    // 40 - 41 would be -1; it stops at 0, which counts as death and stores the new cause.
    ph.AddHealth(-41, eCause_ActOfNature);
    EXPECT_EQ(ph.GetHealth(), 0);
    EXPECT_EQ(ph.GetCauseOfDeath(), eCause_ActOfNature);
}

TEST(VillagerSkills, ClampsLevelsAndBest) {
    CVillagerSkills sk;
    sk.Init();
    int value = 7;
    // With every skill at 0 there is no best one. The value is still overwritten with 0, and a
    // null pointer is accepted.
    EXPECT_EQ(sk.GetBest(&value), -1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(sk.GetBest(nullptr), -1);
    sk.Set(eSkill_Farming, 95);
    // 95 + 10 = 105 is cut to 100.
    sk.Add(eSkill_Farming, 10);
    EXPECT_EQ(sk.Get(eSkill_Farming), 100);
    sk.Set(eSkill_Healing, -5);
    EXPECT_EQ(sk.Get(eSkill_Healing), 0);
    sk.Add(eSkill_Healing, -1);
    EXPECT_EQ(sk.Get(eSkill_Healing), 0);
    // No skill has this id, so the call is ignored and the sum stays at farming's 100.
    sk.Set(eSkill_None, 60);
    EXPECT_EQ(sk.Sum(), 100);

    const int values[5] = {30, 50, 50, 0, 0};
    for (int s = 0; s < 5; ++s) sk.Set(s, values[s]);
    // Breeding and healing tie at 50; the lower id wins.
    EXPECT_EQ(sk.GetBest(&value), eSkill_Breeding);
    EXPECT_EQ(value, 50);
    EXPECT_TRUE(sk.IsTrainee(eSkill_Farming));
    EXPECT_FALSE(sk.IsAdept(eSkill_Farming));
    EXPECT_TRUE(sk.IsAdept(eSkill_Breeding));
    EXPECT_TRUE(sk.IsZero(eSkill_Research));
    // Mastery starts at 88: 87 here does not count, while the 88s below do.
    sk.Set(eSkill_Research, 87);
    EXPECT_FALSE(sk.IsMaster(eSkill_Research));
    EXPECT_FALSE(sk.HasMastered());
    for (int s : {0, 3, 4}) sk.Set(s, 88);
    EXPECT_EQ(sk.CountMastered(), 3);
    EXPECT_TRUE(sk.HasThreeMastered());
}

TEST(VillagerIdentity, LookClampAndBoundedNames) {
    CVillagerIdentity id;
    id.Init();
    id.SetLook(-3);
    EXPECT_EQ(id.GetLook(), 0);
    id.SetLook(44);
    // Looks are held to 0-29, but clothes take the number as given.
    EXPECT_EQ(id.GetLook(), 29);
    id.SetClothes(44);
    EXPECT_EQ(id.GetClothes(), 44);
    id.SetName("Abcdefghijklmnopqrstuvwxyz0123");
    // The setter keeps 24 of the 30 characters, fewer than the 27 a stored name can hold.
    EXPECT_STREQ(id.GetName(), "Abcdefghijklmnopqrstuvwx");
    // Null is taken as an empty name.
    id.SetMotherName(nullptr);
    EXPECT_STREQ(id.GetMotherName(), "");
}

TEST(VillagerIdentity, AgeTests) {
    CResearchLevels::GetInstance().Reset();  // medicine at level 1
    CVillagerIdentity id;
    id.Init();
    struct Case {
        int age;
        // Adulthood starts at 280, mating at 360 and elderly at 1000. Old looks come later, so the
        // row for 1000 is elderly without them.
        bool child, tooYoung, elderly, oldLooks, elder;
    } cases[] = {{279, true, true, false, false, false},
                 {280, false, true, false, false, false},
                 {360, false, false, false, false, false},
                 {1000, false, false, true, false, true},
                 {1100, false, false, true, true, true}};
    for (const Case& c : cases) {
        id.SetAge(c.age);
        EXPECT_EQ(id.IsChild(), c.child) << c.age;
        EXPECT_EQ(id.IsAdult(), !c.child) << c.age;
        EXPECT_EQ(id.IsTooYoungToMate(), c.tooYoung) << c.age;
        EXPECT_EQ(id.IsElderly(), c.elderly) << c.age;
        EXPECT_EQ(id.IsUnder1000(), !c.elderly) << c.age;
        EXPECT_EQ(id.HasOldLooks(), c.oldLooks) << c.age;
        EXPECT_EQ(id.IsElder(), c.elder) << c.age;
    }
    // One more level of medicine moves the start of elder age to 1160, where 1000 was enough
    // before; the other limits are not asked again here.
    CResearchLevels::GetInstance().RaiseLevel(CResearchLevels::eMedicine);
    id.SetAge(1159);
    EXPECT_FALSE(id.IsElder());
    id.SetAge(1160);
    EXPECT_TRUE(id.IsElder());
    CResearchLevels::GetInstance().Reset();
}

TEST(VillagerIdentity, NameChoiceDrawsIndexThenFamily) {
    CVillagerIdentity id;
    id.Init();
    id.SetSex(1);
    {
        ScriptedDraws draws({0, 49});
        id.ChooseName(-1);
        // The index is drawn from 123 and the family from 50, and 1 is added to each: 0 gives
        // index 1 and 49 gives family 50.
        EXPECT_EQ(draws.Bounds(), (std::vector<int>{123, 50}));
    }
    EXPECT_EQ(id.GetFirstNameIndex(), 1);
    EXPECT_STREQ(id.GetName(), "Akua");
    EXPECT_EQ(id.GetFamilyIndex(), 50);
    id.SetSex(0);
    {
        ScriptedDraws draws({122});
        id.ChooseName(7);
        // A given family is used as it is, so only the index is drawn. A second draw here would
        // shift everything drawn later.
        EXPECT_EQ(draws.Bounds(), (std::vector<int>{123}));
    }
    EXPECT_STREQ(id.GetName(), "Yaro");  // the last name, Yapili, is never drawn
    EXPECT_EQ(id.GetFamilyIndex(), 7);
    id.SetSex(2);  // anything but female takes the male list
    {
        ScriptedDraws draws({3});
        id.ChooseName(1);
    }
    EXPECT_STREQ(id.GetName(), "Ali");
}

TEST(VillagerIdentity, InitDrawOrder) {
    ScriptedDraws draws({50, 4, 9, 28, 3});
    CVillagerIdentity id;
    id.Init();
    // Sex, first-name index, family, clothes and look are drawn in this order. Index and family
    // get 1 added, 4 to 5 and 9 to 10; clothes and look are used as drawn. The name itself stays
    // empty until ChooseName runs.
    EXPECT_EQ(draws.Bounds(), (std::vector<int>{100, 99, 99, 30, 30}));
    EXPECT_TRUE(id.IsFemale());
    EXPECT_EQ(id.GetFirstNameIndex(), 5);
    EXPECT_EQ(id.GetFamilyIndex(), 10);
    EXPECT_EQ(id.GetClothes(), 28);
    EXPECT_EQ(id.GetLook(), 3);
    EXPECT_EQ(id.GetInheritedSkill(), -1);
    EXPECT_STREQ(id.GetName(), "");
}

TEST(VillagerTopics, SetRules) {
    CVillagerLikes likes;
    likes.Clear();
    EXPECT_TRUE(likes.Add(4));
    EXPECT_FALSE(likes.Add(4));
    EXPECT_TRUE(likes.Add(8));
    EXPECT_TRUE(likes.Add(60));
    // A set has three entries, so a fourth topic is refused, just as a duplicate is.
    EXPECT_FALSE(likes.Add(61));
    EXPECT_FALSE(likes.Contains(61));
    EXPECT_TRUE(likes.Remove(8));
    EXPECT_FALSE(likes.Remove(8));
    EXPECT_TRUE(likes.Add(61));
    // The new topic goes into the entry freed by removing 8, between the two others.
    EXPECT_EQ(likes.GetEntry(1), 61);
}

TEST(VillagerTopics, RandomTraitsNeverOverlap) {
    CVillagerLikes likes;
    CVillagerDislikes dislikes;
    ScriptedDraws draws({10, 90, 5,          // likes: one success, topic 5
                         0, 24, 5, 7, 7, 8});  // dislikes: two, 5 is liked, 7 twice
    likes.Randomize();
    // Must come after the likes, since it compares its topics with them. Both chance draws come
    // first; then 5 is drawn again because it is liked and the second 7 because it is taken, which
    // leaves 7 and 8.
    dislikes.Randomize(likes);
    EXPECT_EQ(draws.Bounds(), (std::vector<int>{100, 100, 79, 100, 100, 79, 79, 79, 79}));
    EXPECT_TRUE(likes.Contains(5));
    EXPECT_EQ(likes.GetEntry(1), -1);
    EXPECT_EQ(dislikes.GetEntry(0), 7);
    EXPECT_EQ(dislikes.GetEntry(1), 8);
}

class TopicTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.assetsFolder = dir.Path();  // no sm.xml: the built-in texts
        // Drops any texts loaded earlier, so the next use loads them under the folder set above.
        CTextManager::Destroy();
    }
    void TearDown() override { CTextManager::Destroy(); }
    testing_support::TempDir dir;
    testing_support::TestGame game;
};

TEST_F(TopicTextTest, TextsCutFromTheTopicList) {
    CVillagerLikes likes;
    CVillagerDislikes dislikes;
    likes.Clear();
    dislikes.Clear();
    EXPECT_STREQ(likes.GetText(), "");
    likes.Add(0);
    likes.Add(1);
    dislikes.Add(78);
    dislikes.Add(500);  // beyond the list's end: skipped
    const char* likeText = likes.GetText();
    // Both texts are fetched before either is compared, so the second call must not overwrite the
    // first one's buffer.
    const char* dislikeText = dislikes.GetText();
    EXPECT_STREQ(likeText, " ants, crowds");
    EXPECT_STREQ(dislikeText, " nature");
}

// Collects award numbers in place of the game's own receiver, in the order they are given.
struct AwardLog : CProgressEvents {
    std::vector<int> awards;
    void GiveAward(int award) override { awards.push_back(award); }
};

TEST(VillagerAwards, AgeReignAndSkills) {
    AwardLog log;
    // The log is a local object, so it has to be uninstalled before the test ends.
    CProgressEvents::Install(&log);
    CVillagerIdentity id;
    id.Init();
    id.SetAge(1790);
    id.AddAge(9);
    EXPECT_TRUE(log.awards.empty());
    // 1790 + 9 = 1799 is still too young; 1800 earns award 1.
    id.AddAge(1);
    EXPECT_EQ(log.awards, (std::vector<int>{1}));
    log.awards.clear();

    CVillagerPhysiology ph;
    ph.Init(300);
    ph.CheckLongReign();  // never chief
    ph.SetChief(true);
    // Counted from the 300 given to Init, the reign is 999, one short of the 1000 needed.
    ph.SetProcessedAge(1299);
    ph.CheckLongReign();
    EXPECT_TRUE(log.awards.empty());
    ph.SetChief(false);  // stepping down restamps the reign's start
    EXPECT_EQ(ph.GetChiefSince(), 1299);
    // 2299 - 1299 = 1000, counted from the new start, is just enough.
    ph.SetProcessedAge(2299);
    ph.CheckLongReign();  // an ex-chief's long reign still counts
    EXPECT_EQ(log.awards, (std::vector<int>{6}));
    log.awards.clear();

    CVillager villager;
    villager.Reset();
    CVillagerSkills& sk = villager.GetSkills();
    villager.GetIdentity().SetAge(359);
    sk.Set(eSkill_Research, 88);
    sk.CheckAwards(villager);
    // One mastered skill below age 360 earns award 3.
    EXPECT_EQ(log.awards, (std::vector<int>{3}));
    log.awards.clear();
    villager.GetIdentity().SetAge(360);
    for (int s = 0; s < 5; ++s) sk.Set(s, 90);
    sk.CheckAwards(villager);
    // From 360 on award 3 is no longer given, and five mastered skills earn award 4 alone.
    EXPECT_EQ(log.awards, (std::vector<int>{4}));
    CProgressEvents::Install(nullptr);
}

}  // namespace
