/*
 * Checks the string table: its built-in records, lookup by id, and the replacement of built-in
 * texts by entries of a localisation file. The fixture writes the given bytes to a file, builds a
 * table over it and can read back the log, where several kinds of broken entry are reported while
 * the built-in text stays in use. Entries are matched by record name and texts are fetched by id,
 * so a name has to agree to the last character, tabs included.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/log.h"
#include "game/string_table.h"
#include "tests/support/temp_dir.h"

using testing_support::ReadText;
using testing_support::TempDir;
using testing_support::WriteText;

namespace {

// A string table over a localisation file with the given bytes, with the log
// going to a file of the same temporary folder.
class StringTableFixture : public ::testing::Test {
protected:
    // The log has to exist before a table is built, because loading a malformed file writes to it.
    void SetUp() override { ruaLog::Create((dir.Path() + "log.txt").c_str(), false); }
    void TearDown() override { ruaLog::Destroy(); }

    // Overwrites the file and replaces the table, so a pointer from an earlier call is no longer
    // valid; tests assign the new one over it.
    CStringTable* Load(const std::string& xml) {
        WriteText(dir.Path() + "sm.xml", xml);
        table = std::make_unique<CStringTable>((dir.Path() + "sm.xml").c_str());
        return table.get();
    }
    std::string LogText() {
        // Lines still held in the log's buffer would be missing from the file read next.
        ruaLog::Get()->Flush();
        return ReadText(dir.Path() + "log.txt");
    }
    static int Count(const std::string& haystack, const std::string& needle) {
        int n = 0;
        for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
        return n;
    }

    // Declared before the table, so the folder is still there when the table is destroyed.
    TempDir dir;
    std::unique_ptr<CStringTable> table;
};

TEST(StringTable, HoldsEveryRecordWithItsId) {
    const auto& all = CStringTable::AllRecords();
    // 1203 records share 1200 ids, because three ids have a second record.
    EXPECT_EQ(all.size(), 1203u);
    int distinct = 0;
    for (int id = 1; id < CStringTable::kIndexSize; ++id)
        if (CStringTable::Find(id)) ++distinct;
    EXPECT_EQ(distinct, 1200);
    EXPECT_STREQ(CStringTable::Find(60)->name, "eSayGamePaused");
    EXPECT_STREQ(CStringTable::Find(1225)->name, "eOff");
    // The trailing tabs are part of the name, and a localisation file has to repeat them.
    EXPECT_STREQ(CStringTable::Find(146)->name, "eSayApprentice\t");
    EXPECT_STREQ(CStringTable::Find(634)->name, "eTTipInstruct1\t\t\t\t\t");
    EXPECT_STREQ(CStringTable::Find(667)->name, "eTTipInfo34");
    EXPECT_STREQ(CStringTable::Find(809)->name, "eEventDaredevilResultB");
    // The purchase buttons' text, which the table's list leaves out.
    EXPECT_STREQ(CStringTable::Find(241)->name, "eSayBuy");
    EXPECT_EQ(CStringTable::Find(1226), nullptr);
    EXPECT_EQ(CStringTable::Find(0), nullptr);
}

TEST(StringTable, LookupWithoutFile) {
    CStringTable t(nullptr);
    // Id 0 gives an empty text, while other ids without a record give a visible marker.
    EXPECT_STREQ(t.Lookup(0), "");
    for (int id : {-5, 31, 238, 1226, 1227, 1231, 1232, 100000})
        EXPECT_STREQ(t.Lookup(id), "Unknown String Id!!!!") << id;
    EXPECT_STREQ(t.Lookup(60), "GAME PAUSED");
    // Of the two records of 47 only the first is ever reached.
    EXPECT_STREQ(t.Lookup(47), "It looks like it could produce fruit...");
}

TEST_F(StringTableFixture, MissingFileKeepsDefaultsAndLogsNothing) {
    CStringTable t((dir.Path() + "none.xml").c_str());
    EXPECT_STREQ(t.Lookup(1), "TIME STOPPED");
    EXPECT_EQ(LogText(), "");
}

TEST_F(StringTableFixture, EntryReplacesTheFirstRecordOfADuplicatedId) {
    CStringTable* t = Load("<Text id=\"eSayNoFruit\">Plus de fruits.</Text>");
    EXPECT_STREQ(t->Lookup(47), "Plus de fruits.");
    EXPECT_STREQ(t->Lookup(60), "GAME PAUSED");
}

TEST_F(StringTableFixture, TabEndedNameIsFoundOnlyWithItsTab) {
    CStringTable* t = Load("<Text id=\"eSayApprentice\">Without</Text>");
    // The name without its tab matches no record, so the built-in text stays, with its trailing
    // space.
    EXPECT_STREQ(t->Lookup(146), "Apprentice ");
    t = Load("<Text id=\"eSayApprentice\t\">With</Text><Text id=\"eTTipInstruct1\t\t\t\t\t\">Five</Text>");
    EXPECT_STREQ(t->Lookup(146), "With");
    EXPECT_STREQ(t->Lookup(634), "Five");
}

TEST_F(StringTableFixture, FileLineBreaksVanishAndBackslashNBreaks) {
    CStringTable* t = Load("<Text id=\"eSayGamePaused\">GAME\r\n PAUSED\nNOW\\nLATER</Text>\r\n");
    // Raw line breaks are removed without a space in their place, which joins PAUSED and NOW. The
    // two characters backslash and n become a real line break.
    EXPECT_STREQ(t->Lookup(60), "GAME PAUSEDNOW\nLATER");
}

TEST_F(StringTableFixture, TextsAreCutOnlyAfterEveryStartWasFound) {
    // Each key is searched for in the whole file: eSayYes lies after the
    // place where the text of eSayOK (a lower id) is cut.
    CStringTable* t = Load("<Text id=\"eSayOK\">Okay</Text><Text id=\"eSayYes\">Oui</Text>");
    EXPECT_STREQ(t->Lookup(126), "Okay");
    EXPECT_STREQ(t->Lookup(135), "Oui");
    // A key inside another text: both start, the lower id is cut first, and
    // the other then finds no closing tag before the cut.
    t = Load("<Text id=\"eSayYes\">Oui <Text id=\"eSayNo\">Non</Text>");
    EXPECT_STREQ(t->Lookup(135), "Oui <Text id=\"eSayNo\">Non");
    EXPECT_STREQ(t->Lookup(136), "No");
    EXPECT_EQ(Count(LogText(), "malformed looking for </Text> after eSayNo\n"), 1);
}

TEST_F(StringTableFixture, MalformedFileLogsOneLinePerMissingKey) {
    CStringTable* t = Load("<Text id=\"eSayOK\">Okay</Text><Text id=\"eSayYes\">Oui");
    EXPECT_STREQ(t->Lookup(126), "Okay");
    EXPECT_STREQ(t->Lookup(135), "Yes");  // no closing tag: built-in text
    std::string log = LogText();
    // One line for each of the 1200 ids, less the two whose keys are in the file; second records
    // of an id add no line of their own.
    EXPECT_EQ(Count(log, "String Table (sm.xml) malformed near "), 1200 - 2);
    EXPECT_EQ(Count(log, "String Table (sm.xml) malformed near id=\"eSayGamePaused\"\n"), 1);
    EXPECT_EQ(Count(log, "String Table (sm.xml) malformed looking for </Text> after eSayYes\n"), 1);
    EXPECT_EQ(Count(log, "malformed looking for"), 1);
}

TEST_F(StringTableFixture, KeyWithoutClosingBracketIsSilentlyIgnored) {
    CStringTable* t = Load("<Text id=\"eSayOK\"");
    EXPECT_STREQ(t->Lookup(126), "OK");
    // The key itself is found, so it is not reported as missing, and no complaint about a closing
    // tag follows either.
    EXPECT_EQ(Count(LogText(), "eSayOK"), 0);
}

TEST_F(StringTableFixture, FormatTextsTakeOnlyReplacementsWithTheSameConversions) {
    CStringTable* t = Load(
        "<Text id=\"eTechPointsAvailable\">Points: %i</Text>"
        "<Text id=\"eSayNeedMoreHerbs\">Need %s herbs</Text>"
        "<Text id=\"eSayPotionReady\">Gone in %dm %02ds!</Text>"
        "<Text id=\"eSayGamePaused\">100% PAUSED %n</Text>");
    EXPECT_STREQ(t->Lookup(61), "Points: %i");
    // %s in place of %d would make the formatting call read its argument as the wrong type, so the
    // built-in text is kept.
    EXPECT_STREQ(t->Lookup(335), "Still need %d additional herbs!");
    EXPECT_STREQ(t->Lookup(464), "Gone in %dm %02ds!");
    // A text nobody formats may hold any bytes; it is only ever printed.
    EXPECT_STREQ(t->Lookup(60), "100% PAUSED %n");
    t = Load("<Text id=\"eSayPotionReady\">Gone in %02ds %dm</Text><Text id=\"eSayNeedMoreHerbs\">%d %d</Text>");
    // The order counts too: the same two conversions swapped would print minutes as seconds.
    EXPECT_STREQ(t->Lookup(464), "This potion will evaporate in %dm %02ds");
    EXPECT_STREQ(t->Lookup(335), "Still need %d additional herbs!");
}

TEST(FormatConversions, Compare) {
    EXPECT_TRUE(SameFormatConversions("a %d b", "%d"));
    // %% prints a percent sign and takes no argument, so it is left out of the comparison.
    EXPECT_TRUE(SameFormatConversions("100%% %i", "%i %%"));
    // Compared by letter, although printf prints both alike.
    EXPECT_FALSE(SameFormatConversions("%d", "%i"));
    EXPECT_FALSE(SameFormatConversions("%d", "%d %d"));
    // The star takes an extra int argument that the caller does not pass.
    EXPECT_FALSE(SameFormatConversions("%d", "%*d"));
    EXPECT_FALSE(SameFormatConversions("%d", "%d %"));
    // Refused even against itself, because %n writes through a pointer argument.
    EXPECT_FALSE(SameFormatConversions("%n", "%n"));
    EXPECT_TRUE(HasFormatConversions("%dm %02ds"));
    EXPECT_FALSE(HasFormatConversions("50%% off"));
}

TEST_F(StringTableFixture, EmptyAndNulFilledFiles) {
    CStringTable* t = Load("");
    EXPECT_STREQ(t->Lookup(60), "GAME PAUSED");
    // The length is given because the string would otherwise end at the leading NUL: 1 + 26
    // characters. The entry behind that NUL is not seen, so the built-in text stays.
    t = Load(std::string("\0<Text id=\"eSayOK\">x</Text>", 27));
    EXPECT_STREQ(t->Lookup(126), "OK");
}

}  // namespace
