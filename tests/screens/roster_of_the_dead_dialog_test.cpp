// The dialogs of the dead on fixture pictures: the roster's rows, paging by
// arrows and by the knob, its job texts; a grave's job line and epitaph.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/button.h"
#include "engine/text_field.h"
#include "screens/roster_of_the_dead_dialog.h"
#include "platform/gfx/png_writer.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "sim/villagers/villager_manager.h"
#include "tests/screens/screens_fixture.h"

namespace {

// Tests the roster and grave dialogs from outside: villagers are buried into the shared roster, a
// dialog is built on it, events or mouse moves are sent, and cell texts, scroll position or the
// stored epitaph are read back. The roster and the villager manager are singletons that outlive a
// test, so the fixture resets both before and after. Records and pictures must be in place before
// a dialog is constructed, since its rows, arrows and knob size are queried straight afterwards.
// The last fixture swaps in generated pictures and runs both dialogs modally to save a frame of
// each.
constexpr int kTrackHeight = 200;

class RosterDialogTest : public screens_test::ScreensTest {
protected:
    // The base SetUp has to come first: it creates the images folder that Png writes into.
    void SetUp() override {
        ScreensTest::SetUp();
        WriteDialogPictures();
        auto grey = [](int, int) { return gfx_fixtures::Rgba{120, 120, 120, 255}; };
        Png("UpArrowButton.png", 60, 20, grey);
        Png("DownArrowButton.png", 60, 20, grey);
        Png("VerticalScrollTrack.png", 16, kTrackHeight, grey);
        Png("VerticalScrollKnob.png", 16, 30, grey);
        CRosterOfTheDead::GetInstance().Clear();
        CVillagerManager::GetInstance().Init();
    }
    void TearDown() override {
        CRosterOfTheDead::GetInstance().Clear();
        CVillagerManager::GetInstance().Init();
        ScreensTest::TearDown();
    }
    // A burial of a villager with one skill at the value.
    static void Bury(int skill, int value, bool chief = false, int age = 600, int cause = 2) {
        // Villager 0 is reused for each burial, so a record has to keep its own data: the next
        // Create overwrites this villager.
        CVillager* v = CVillagerManager::GetInstance().GetVillager(0);
        v->Create(1, -1, 0, 0, age, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
        v->GetSkills().Init();
        // A negative skill leaves the skills as Init set them, which the roster shows as
        // "Untrained".
        if (skill >= 0) v->GetSkills().Set(skill, value);
        v->GetPhysiology().SetChief(chief);
        v->GetPhysiology().SetHealth(0, cause);
        // A failed ASSERT returns from Bury only; the calling test carries on with that record
        // missing.
        ASSERT_TRUE(CRosterOfTheDead::GetInstance().AddDead(*v, -1));
    }
    static std::string Text(ruaTextField* field) {
        char text[128];
        field->GetText(text, sizeof(text));
        return text;
    }
};

// Cells are addressed by column, then row, both from zero, while column 0 shows record numbers
// from one. With seven records, row 6 therefore shows 7 and row 7 is blank.
TEST_F(RosterDialogTest, TenRecordsFitWithoutArrowsAndLaterRowsStayEmpty) {
    for (int i = 0; i < 7; ++i) Bury(0, 30);
    CRosterOfTheDeadDialog dialog;
    EXPECT_FALSE(dialog.IsScrollable());
    EXPECT_EQ(dialog.GetUpButton(), nullptr);
    EXPECT_EQ(Text(dialog.GetCell(0, 0)), "1");
    EXPECT_EQ(Text(dialog.GetCell(0, 6)), "7");
    EXPECT_EQ(Text(dialog.GetCell(2, 6)), "30") << "600 units are 30 years";
    EXPECT_EQ(Text(dialog.GetCell(4, 6)), "Old age");
    EXPECT_EQ(Text(dialog.GetCell(0, 7)), "");
    EXPECT_EQ(Text(dialog.GetCell(1, 9)), "");
}

// The values 19 and 20 sit on either side of the training threshold. The chief also has a skill of
// 90, which shows that the office wins over the profession.
TEST_F(RosterDialogTest, JobsNameTheChiefTheUntrainedAndTheProfessions) {
    Bury(0, 90, true);
    Bury(1, 19);
    Bury(2, 20);
    Bury(-1, 0);
    CRosterOfTheDeadDialog dialog;
    EXPECT_EQ(Text(dialog.GetCell(3, 0)), "Tribal Chief");
    EXPECT_EQ(Text(dialog.GetCell(3, 1)), "Untrained");
    EXPECT_EQ(Text(dialog.GetCell(3, 2)), "Doctor");
    EXPECT_EQ(Text(dialog.GetCell(3, 3)), "Untrained");
}

TEST_F(RosterDialogTest, ElevenRecordsScrollOneRowPerKnobPixel) {
    for (int i = 0; i < 11; ++i) Bury(0, 30);
    CRosterOfTheDeadDialog dialog;
    ASSERT_TRUE(dialog.IsScrollable());
    // Eleven records less ten visible rows leave one row to scroll, so the knob is 200 - 1 = 199
    // pixels high, whatever the 30 pixels of its picture.
    EXPECT_EQ(dialog.GetKnobHeight(), kTrackHeight - 1);
    EXPECT_EQ(dialog.GetTravel(), 1);
    dialog.OnEvent(8, CRosterOfTheDeadDialog::eDownId);
    EXPECT_EQ(dialog.GetFirstRow(), 1);
    EXPECT_EQ(dialog.GetKnobOffset(), 1);
    // The page now starts at index 1, so its row 9 is index 10, numbered 11.
    EXPECT_EQ(Text(dialog.GetCell(0, 9)), "11");
    dialog.OnEvent(8, CRosterOfTheDeadDialog::eDownId);
    EXPECT_EQ(dialog.GetFirstRow(), 1) << "the last page is the last";
    dialog.OnEvent(8, CRosterOfTheDeadDialog::eUpId);
    EXPECT_EQ(dialog.GetFirstRow(), 0);
}

TEST_F(RosterDialogTest, TheKnobDraggedPastEitherEndStopsAtTheFirstOrLastPage) {
    for (int i = 0; i < 60; ++i) Bury(0, 30);
    CRosterOfTheDeadDialog dialog;
    ASSERT_TRUE(dialog.IsScrollable());
    const int travel = dialog.GetTravel();
    ASSERT_GT(travel, 0);
    // Taken once, before the drag: later positions are offsets from this starting point, not from
    // where the knob has moved to. The 2 added at the press is the grip inside the knob and is
    // added again on the way down.
    ruaPoint knob = dialog.GetKnobPoint();
    EXPECT_TRUE(dialog.OnMouse(2, knob.x + 2, knob.y + 2));
    dialog.OnMouse(1, knob.x + 2, knob.y + 2 + 1000);
    // 60 records less the ten visible rows.
    EXPECT_EQ(dialog.GetFirstRow(), 50);
    EXPECT_EQ(dialog.GetKnobOffset(), travel);
    // This lands between the ends only with a travel of at least 2; a travel of 1 would halve to 0
    // and give the first page.
    dialog.OnMouse(1, knob.x + 2, knob.y + 2 + travel / 2);
    EXPECT_GT(dialog.GetFirstRow(), 0);
    EXPECT_LT(dialog.GetFirstRow(), 50);
    dialog.OnMouse(1, knob.x + 2, knob.y - 1000);
    EXPECT_EQ(dialog.GetFirstRow(), 0);
    EXPECT_EQ(dialog.GetKnobOffset(), 0);
    EXPECT_TRUE(dialog.OnMouse(3, knob.x + 2, knob.y));
    EXPECT_FALSE(dialog.OnMouse(1, knob.x + 2, knob.y + 500)) << "the drag has ended";
    EXPECT_EQ(dialog.GetFirstRow(), 0);
}

TEST_F(RosterDialogTest, TheGraveShowsTheRankOfTheSkillValue) {
    const struct {
        int value;
        const char* job;
    } cases[] = {{19, "Untrained"}, {20, "Trainee Farmer"}, {50, "Adept Farmer"}, {88, "Master Farmer"}};
    for (const auto& c : cases) {
        // Emptying the roster makes the next burial record 0 again, so both GetGrave(0) calls
        // below find this round's grave.
        CRosterOfTheDead::GetInstance().Clear();
        Bury(0, c.value, true);
        CGraveDialog dialog(0, CRosterOfTheDead::GetInstance().GetGrave(0));
        ASSERT_NE(dialog.GetEpitaphField(), nullptr);
        EXPECT_NE(dialog.FindChild(CGraveDialog::eDoneId), nullptr);
        // A former chief's grave names the skill, not the office.
        EXPECT_EQ(Text(dialog.GetJobField()), c.job);
        EXPECT_EQ(Text(dialog.GetEpitaphField()), CRosterOfTheDead::GetInstance().GetGrave(0)->eulogy);
    }
}

TEST_F(RosterDialogTest, TheEpitaphKeepsThirtyOneCharactersAndNoControlCharacters) {
    Bury(0, 30);
    CGrave* grave = CRosterOfTheDead::GetInstance().GetGrave(0);
    CGraveDialog dialog(0, grave);
    ruaTextField* field = dialog.GetEpitaphField();
    ASSERT_NE(field, nullptr);
    const std::string longest(31, 'a');
    // 34 characters go in; the trailing "bcd" must be dropped when the Done event stores the text
    // in the grave.
    field->SetText((longest + "bcd").c_str());
    dialog.OnEvent(8, CGraveDialog::eDoneId);
    EXPECT_EQ(std::string(grave->eulogy), longest);
    EXPECT_EQ(grave->eulogy[31], '\0');

    CGraveDialog again(0, grave);
    // The space after \x01 also ends the hex escape. Control characters are removed, not replaced
    // by a space, so the tab's two neighbours join up.
    again.GetEpitaphField()->SetText("Rest\x01 in\tpeace");
    again.OnEvent(8, CGraveDialog::eDoneId);
    EXPECT_STREQ(grave->eulogy, "Rest inpeace");
}

TEST_F(RosterDialogTest, AGraveWithoutARecordBuildsNothing) {
    CGrave stray;
    // SetUp left the roster empty, so index 7 refers to no record.
    stray.recordIndex = 7;
    CGraveDialog dialog(0, &stray);
    EXPECT_EQ(dialog.GetEpitaphField(), nullptr);
    EXPECT_FALSE(dialog.OnEvent(8, CGraveDialog::eDoneId));
    CGraveDialog none(2, nullptr);
    EXPECT_EQ(none.GetEpitaphField(), nullptr);
}

}  // namespace

namespace {

// Both dialogs on the generated pictures, written to the build folder
// (screenshots/roster_dialog.png, screenshots/grave_dialog.png) for looking at.
class RosterScreenshotTest : public RosterDialogTest {
protected:
    // Call this before building a dialog. It returns false at the first missing picture, and the
    // test then skips.
    bool UseGeneratedPictures() {
        const char* build = std::getenv("HL_BUILD_DIR");
        built = std::string(build ? build : ".") + "/game/images/";
        for (const char* name : {"GreenDlgTileGrid.png", "OrangeDlgTileGrid.png", "popup_button1.png", "UpArrowButton.png",
                                 "DownArrowButton.png", "VerticalScrollTrack.png", "VerticalScrollKnob.png"}) {
            if (!std::filesystem::exists(built + name)) return false;
            // SetUp has already written fixture pictures under these same names, so the copy must
            // be allowed to overwrite them.
            std::filesystem::copy_file(built + name, images + name, std::filesystem::copy_options::overwrite_existing);
        }
        shots = std::string(build ? build : ".") + "/screenshots/";
        std::filesystem::create_directories(shots);
        return true;
    }
    // Runs the dialog until it has faded in, writes the frame and closes it.
    template <class Dialog>
    struct Shot : Dialog {
        // The file name is taken off first; the remaining arguments go to the dialog's own
        // constructor.
        template <class... Args>
        explicit Shot(std::string file, Args... args) : Dialog(args...), path(std::move(file)) {}
        void DrawOverlay() override {
            // Equality with the incremented count makes this happen once, even if more frames are
            // drawn after Close.
            if (++frames == 12) {
                written = plat::WritePng(*ruaDisplay::Get()->GetBackBuffer(), path);
                this->Close();
            }
        }
        std::string path;
        int frames = 0;
        // Stays -1 if frame 12 is never reached, so the test can tell that from the 0 it expects
        // of WritePng.
        int written = -1;
    };
    std::string built, shots;
};

TEST_F(RosterScreenshotTest, BothDialogsOnTheGeneratedPictures) {
    if (!UseGeneratedPictures()) GTEST_SKIP() << "no generated pictures in this build";
    // Fourteen records exceed the ten rows, so the arrows appear. Ages run from 300 to 1561 units,
    // about 15 to 78 years at 20 units a year.
    for (int i = 0; i < 14; ++i) Bury(i % 5, 15 + 7 * i, i == 3, 300 + 97 * i, i % 6 - 1);
    Shot<CRosterOfTheDeadDialog> roster(shots + "roster_dialog.png");
    roster.OnEvent(8, CRosterOfTheDeadDialog::eDownId);
    roster.RunModal(nullptr, false);
    EXPECT_EQ(roster.written, 0);
    EXPECT_EQ(Text(roster.GetCell(0, 0)), "2");

    // Grave 3 belongs to the burial made as chief.
    Shot<CGraveDialog> grave(shots + "grave_dialog.png", 0, CRosterOfTheDead::GetInstance().GetGrave(3));
    grave.RunModal(nullptr, false);
    EXPECT_EQ(grave.written, 0);
}

}  // namespace
