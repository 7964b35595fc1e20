// Puzzle and job work: the robe, the smoking stick, the water for the fire
// and the refusal with its remark.
#include <gtest/gtest.h>

#include <string>

#include "game/sound_table.h"
#include "game/status_line.h"
#include "game/string_table.h"
#include "game/text_manager.h"
#include "tests/sim/behaviours/script_fixture.h"

namespace {

using script_test::ScriptCase;
using script_test::ScriptFixture;

// Setup hook for a table row. At this age the scripts leave out the refusal sound: 121 still
// queues its remark and its head shake, 114 only the head shake.
void Child(CVillager& v) { v.GetIdentity().SetAge(150); }
// Sex and first name are set together, and kWomanNo is the sound expected for exactly this pair.
// Change either one and the expected sound has to be checked again.
void Woman(CVillager& v) {
    v.GetIdentity().SetSex(1);
    v.GetIdentity().SetFirstNameIndex(14);
}

// Kept as text because the dump writes a sound by its number. This is the sound of the fixture's
// villager when no setup hook changes it.
const std::string kManNo = std::to_string(eSound_Maleno_First);
const std::string kWomanNo = std::to_string(eSound_Femaleno_First + 3);

TEST_F(ScriptFixture, PuzzleWorkScriptsQueueTheirCatalogue) {
    // 120 and 121 share these steps and part only afterwards, at the puzzle step or the refusal.
    // The trailing space joins the two halves.
    const std::string robe = "work()/3 wait(1,-1,-1)/3 work()/3 ";
    // A row gives its name, the script, a setup hook, the draws, the label, the queue and any
    // arguments. Label "Before" with queue "-" means the script refused its argument and touched
    // nothing: 125 accepts tree 2 but refuses 3 and -1.
    Check({
        {"120 the robe fits", 120, nullptr, {}, "Trying on the robe",
         robe + "puzzle(0,-1) wait(16,-1,5)/5 wait(14,-1,7)/10"},
        {"121 the robe does not fit", 121, nullptr, {}, "Trying on the robe",
         robe + "sound(" + kManNo + ",1065353216,2) say(334) shakehead(0,-1,-1)/3 stopsound()"},
        {"121 a woman complains in her own voice", 121, Woman, {}, "Trying on the robe",
         robe + "sound(" + kWomanNo + ",1065353216,2) say(334) shakehead(0,-1,-1)/3 stopsound()"},
        {"121 a child says nothing", 121, Child, {}, "Trying on the robe",
         robe + "say(334) shakehead(0,-1,-1)/3 stopsound()"},
        {"126 lights the stick at the fire for the hive", 126, nullptr, {}, "Trying an idea...",
         "bend()/2 carry(50) go(100,0,0,0) bend()/4 carry(42) go(100,0,0,0) drop()"},
        {"197 carries water to the pit", 197, nullptr, {}, "Putting water on the firepit",
         "bend()/2 carry(10) go(100,0,0,0) bend()/2 drop()"},
        {"124 plants at the place it is given", 124, nullptr, {}, "Planting tree",
         "bend()/1 go(100,1420,820,0) bendmore()/4 puzzle(9,-1) drop()", CBehaviorArgs(1420, 820)},
        {"125 harvests the third tree", 125, nullptr, {}, "Harvesting fruit",
         "go(100,0,0,11) work()/5 learn(0) puzzle(9,-1) go(100,0,0,0) drop()", CBehaviorArgs(2)},
        {"125 with no such tree", 125, nullptr, {}, "Before", "-", CBehaviorArgs(3)},
        {"125 below the trees", 125, nullptr, {}, "Before", "-", CBehaviorArgs(-1)},
        {"177 takes the fruit to the food bin", 177, nullptr, {}, "Depositing food", "go(100,0,0,11) drop()"},
        {"114 refuses", 114, nullptr, {}, "Refusing",
         "sound(" + kManNo + ",1065353216,2) shakehead(0,-1,-1)/3 stopsound()", CBehaviorArgs(40, -1)},
        {"114 a child refuses silently", 114, Child, {}, "Refusing", "shakehead(0,-1,-1)/3 stopsound()",
         CBehaviorArgs(40, -1)},
    });
}

// The remark of a refusal reaches the status line only for the selected
// villager, with its number filled in where its text has a place for one.
TEST_F(ScriptFixture, RefusalShowsItsRemarkWithTheNumber) {
    CStatusLine& status = CStatusLine::GetInstance();
    struct Case {
        int remark, number;
        const char* shown;
    };
    // Remark 335 has a place for its number and shows the 2. Remark 40 has none, so its 7 must
    // vanish without a trace.
    const Case cases[] = {
        {335, 2, "Still need 2 additional herbs!"},
        {20, -1, "Additional research may be necessary."},
        {40, 7, "That tree has no fruit now."},
    };
    // Must be set before Start, because the remark is written while the script starts; no update
    // runs before the text is read.
    v->SetSelected(true);
    for (const Case& c : cases) {
        // Emptied for each row, so that the text of the row before cannot pass for this one.
        status.ShowText("");
        ASSERT_TRUE(Start(114, CBehaviorArgs(c.remark, c.number)));
        EXPECT_STREQ(status.GetText(), c.shown) << c.remark;
    }
    v->SetSelected(false);
    status.ShowText("");
    // The same remark and number that were shown above, so only the selection can account for the
    // silence.
    ASSERT_TRUE(Start(114, CBehaviorArgs(335, 2)));
    EXPECT_STREQ(status.GetText(), "");
    EXPECT_EQ(Label(), "Refusing") << "it still refuses";

    // A localised remark is the translator's text, not a format: what it
    // holds beyond one integer conversion shows as written.
    CStringTable* table = CTextManager::GetInstance()->GetStringTable();
    // Only the first %d takes the 12. The %s before it, the second %d and the %n must come out as
    // plain characters, since no arguments stand behind them.
    const std::string xml = "<Text id=\"eSayNoNoFruit\">%s a %d %d %n</Text>";
    table->LoadFromBytes(xml.data(), xml.size());
    v->SetSelected(true);
    ASSERT_TRUE(Start(114, CBehaviorArgs(40, 12)));
    EXPECT_STREQ(status.GetText(), "%s a 12 %d %n");
    table->LoadFromBytes("", 0);
    v->SetSelected(false);
}

}  // namespace
