// The behaviour editor's F4: trees of each shape written as the source of one
// behaviour script and compared byte for byte, tabs and CR LF included, with
// the golden files beside this test; the name rule; and a working folder that
// takes no files leaving the old one as it was and saying why.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/plain_user.h"
#include "tests/tools/tools_fixture.h"
#include "tools/behavior_editor.h"

using tools_test::ToolsTest;

namespace {

// Runs the test in a working folder of its own, where F4 writes.
class BehaviorCodeTest : public ToolsTest {
protected:
    // The old folder is read before the change of folder, since TearDown has only oldFolder to go
    // back by. A failed ASSERT here keeps the test body from running, so no test writes its
    // scripts into the folder the run was started from.
    void SetUp() override {
        ToolsTest::SetUp();
        std::error_code ec;
        oldFolder = std::filesystem::current_path(ec);
        folder = home.Path() + "work/";
        std::filesystem::create_directories(folder);
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }
    void TearDown() override {
        // The working folder belongs to the whole process, so a test that did not go back would
        // hand its own folder to the next. ADD_FAILURE does not return, so the base TearDown still
        // runs.
        if (chdir(oldFolder.c_str()) != 0) ADD_FAILURE() << "back to " << oldFolder;
        ToolsTest::TearDown();
    }

public:
    // A point of the tree as the editor would have made it.
    CBehaviorPoint& Put(int index, int kind, ruaPoint position = {}, int id = 0) {
        // Fills the slot directly and leaves its children, its plans and the editor's selection
        // alone, so Link may come before or after Put. The one id goes into both waypoint and
        // object, and the kind decides which of them counts.
        CBehaviorPoint& p = editor.EditPoint(index);
        p.inUse = true;
        p.kind = kind;
        p.waypoint = p.object = id;
        p.position = position;
        return p;
    }
    static void Link(CBehaviorPoint& parent, std::initializer_list<int> children) {
        // Appends in the order given and checks no bound: the caller keeps the total within the
        // children array.
        for (int child : children) parent.children[parent.childCount++] = child;
    }
    // Appends without a check too, so a point must not be given more than
    // CBehaviorPoint::kMaxPlans.
    static void Plan(CBehaviorPoint& point, CBehaviorPlan plan) { point.plans[point.planCount++] = plan; }

    CBehaviorEditor& editor = CBehaviorEditor::GetInstance();
    std::filesystem::path oldFolder;
    std::string folder;
};

using K = CBehaviorPoint;

// The build functions reach the fixture through a BehaviorCodeTest reference, not through the
// class that TEST_F derives from it. Protected members cannot be used that way, which is why the
// helpers above are public.
struct Golden {
    const char* file;
    std::function<void(BehaviorCodeTest&)> build;
};

TEST_F(BehaviorCodeTest, EachShapeOfTreeWritesItsGoldenFile) {
    const Golden cases[] = {
        {"worked_example", [](BehaviorCodeTest& t) {
             CBehaviorPoint& root = t.Put(0, K::eKind_Waypoint, {}, eWaypoint_VillageCenter);
             // The values stand in the order of the plan's members: kind 20 first, then body
             // position 2, and the duration 3 last.
             Plan(root, {20, 2, 0, 0, 0, 0, 0, 3});
             CBehaviorPoint& child = t.Put(1, K::eKind_MapPoint, {700, 900});
             child.fuzzy = true;
             child.fuzzSize = {12, 12};
             Link(root, {1});
         }},
        // No root: a point elsewhere is not written.
        {"empty", [](BehaviorCodeTest& t) { t.Put(5, K::eKind_MapPoint, {1, 2}); }},
        {"four_children", [](BehaviorCodeTest& t) {
             // The children are named before they are put. Their order 3, 1, 4, 2 is not the order
             // of the slots, so a walk by slot number instead of by link would not match the
             // golden file.
             Link(t.Put(0, K::eKind_MapPoint, {100, 200}), {3, 1, 4, 2});
             t.Put(3, K::eKind_Waypoint, {}, eWaypoint_Test1);
             t.Put(1, K::eKind_WaypointOffset, {-5, 7}, eWaypoint_Test2);
             t.Put(4, K::eKind_Object, {}, eObject_ScienceHut);
             t.Put(2, K::eKind_Waypoint, {}, eWaypoint_RainLift);
         }},
        // A single child follows at its parent's depth, also inside a branch.
        {"two_children", [](BehaviorCodeTest& t) {
             Link(t.Put(0, K::eKind_Waypoint, {}, eWaypoint_VillageCenter), {1, 2});
             CBehaviorPoint& first = t.Put(1, K::eKind_MapPoint, {10, 20});
             Plan(first, {21, 0, 0, 0, 0, 0, 0, 5});
             Link(first, {3});
             t.Put(3, K::eKind_Waypoint, {}, eWaypoint_Test3);
             t.Put(2, K::eKind_Waypoint, {}, eWaypoint_Test1);
         }},
        {"fuzzy_width_13", [](BehaviorCodeTest& t) {
             // Width and height differ, so swapping them would show, and both are odd, so any
             // halving has to round.
             CBehaviorPoint& p = t.Put(0, K::eKind_WaypointOffset, {30, -40}, eWaypoint_Test2);
             p.fuzzy = true;
             p.fuzzSize = {13, 7};
         }},
        {"chain_of_32", [](BehaviorCodeTest& t) {
             for (int i = 0; i < CBehaviorEditor::kPointCount; ++i) {
                 CBehaviorPoint& p = t.Put(i, K::eKind_MapPoint, {10 * i, 20 * i});
                 // The last point gets no child, as its successor would lie one past the final
                 // slot.
                 if (i + 1 < CBehaviorEditor::kPointCount) Link(p, {i + 1});
             }
         }},
        // Item 60 and head direction 7 have no enumeration names.
        {"unnamed_ids", [](BehaviorCodeTest& t) {
             CBehaviorPoint& p = t.Put(0, K::eKind_Waypoint, {}, eWaypoint_VillageCenter);
             // It takes two plans to show both: kind 2 uses the item, kind 8 the two directions.
             Plan(p, {2, 0, 60, 0, 0, 0, 0, 3});
             Plan(p, {8, 0, 0, 5, 7, 0, 0, 3});
         }},
        // Kinds 1-21 over three points, every field set, so each line shows
        // which fields it takes and in which order; kind 9 writes nothing.
        {"plan_kinds", [](BehaviorCodeTest& t) {
             // Apart from the kind, which the loop sets, the seven values all differ, so a line
             // that took the wrong member would show a wrong value.
             const CBehaviorPlan fields{0, 9, 24, 3, 4, 2, 25, 7};
             for (int point = 0; point < 3; ++point) {
                 CBehaviorPoint& p = t.Put(point, K::eKind_Waypoint, {}, point);
                 // Eight kinds to a point: 1-8 on point 0, 9-16 on point 1, and 17-21 on point 2,
                 // where min cuts 24 down to 21.
                 for (int kind = 1 + 8 * point; kind <= std::min(21, 8 + 8 * point); ++kind) {
                     CBehaviorPlan plan = fields;
                     plan.kind = kind;
                     Plan(p, plan);
                 }
                 if (point < 2) Link(p, {point + 1});
             }
         }},
    };
    for (const Golden& c : cases) {
        SCOPED_TRACE(c.file);
        // The editor is a single instance, so without this the points of one case would still
        // stand in the next.
        editor.Reset();
        c.build(*this);
        // Each case writes the same file name. Stopping at a failure keeps the script of the case
        // before from being compared with this golden file.
        ASSERT_TRUE(editor.GenerateCode("Test"));
        // The folder and the name are joined with nothing between them, so HL_BEHAVIOR_GOLDEN has
        // to end in its own separator.
        const std::string golden = testing_support::ReadText(std::string(HL_BEHAVIOR_GOLDEN) + c.file + ".golden");
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(testing_support::ReadText(folder + "Behavior_Test.cpp"), golden);
    }
}

TEST_F(BehaviorCodeTest, ABranchThatLeadsBackIsWrittenOnceAndTheWalkEnds) {
    // Not a shape the editor makes, but the walk must not loop on it: the
    // second visit of point 0 writes nothing inside its braces.
    Link(Put(0, K::eKind_Waypoint, {}, eWaypoint_VillageCenter), {1, 0});
    // This adds a second way back to the root, through a child, beside the root's direct link to
    // itself.
    Link(Put(1, K::eKind_Waypoint, {}, eWaypoint_Test1), {0});
    ASSERT_TRUE(editor.GenerateCode("Test"));
    const std::string text = testing_support::ReadText(folder + "Behavior_Test.cpp");
    // In the first branch the brace closes right after point 1's line, so its link back to 0 wrote
    // nothing either.
    EXPECT_NE(text.find("\t\tVillager.PlanToGo(eWaypoint_Test1);\r\n\t}\r\n\telse\r\n\t{\r\n\t}\r\n"), std::string::npos)
        << text;
    // The first and the last find agree only if the line is not repeated.
    EXPECT_EQ(text.find("PlanToGo(eWaypoint_VillageCenter)"), text.rfind("PlanToGo(eWaypoint_VillageCenter)"));
}

TEST_F(BehaviorCodeTest, F4ReplacesTheFileWholeAndSaysSoAndAWrongNameWritesNothing) {
    // The old text is far longer than the new script, so writing over it without cutting it off
    // would leave some x behind. The script itself must contain no x for this to work.
    testing_support::WriteText(folder + "Behavior_Test.cpp", std::string(5000, 'x'));
    Put(0, K::eKind_Waypoint, {}, eWaypoint_RainLift);
    EXPECT_TRUE(editor.OnKeyDown(eToolKey_F4));
    const std::string text = testing_support::ReadText(folder + "Behavior_Test.cpp");
    EXPECT_EQ(text.find('x'), std::string::npos);
    EXPECT_NE(text.find("\tVillager.PlanToGo(eWaypoint_RainLift);\r\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder + "Behavior_Test.cpp.tmp"));
    // The notice gives the bare file name, while the log line below gives the whole path.
    EXPECT_STREQ(editor.GetNotice().GetText(), "Saved Behavior_Test.cpp");
    EXPECT_NE(testing_support::ReadText(home.Path() + "ruaLog.txt").find("Saved " + folder + "Behavior_Test.cpp\n"),
              std::string::npos);
    // The notice runs on the fixture's clock, so no real waiting is needed.
    clock.AdvanceMs(5000);
    EXPECT_STREQ(editor.GetNotice().GetText(), "");

    const std::string longest(CBehaviorEditor::kMaxNameLength, 'A');
    EXPECT_TRUE(editor.GenerateCode(longest.c_str()));
    EXPECT_TRUE(std::filesystem::exists(folder + "Behavior_" + longest + ".cpp"));
    EXPECT_TRUE(editor.GenerateCode("Fish_2"));
    EXPECT_NE(testing_support::ReadText(folder + "Behavior_Fish_2.cpp").find("void CBehavior::Fish_2(CVillager"),
              std::string::npos);
    // In turn: no name, a space, a path, a percent sign that a format string would act on, and 19
    // letters, which is over the limit.
    for (const char* name : {"", "Two words", "../Up", "A%sB", "ABCDEFGHIJKLMNOPQRS"}) {
        SCOPED_TRACE(name);
        // Counting the entries catches a file left under whatever name; the default-made iterator
        // is the end of the listing.
        const auto before = std::distance(std::filesystem::directory_iterator(folder), {});
        EXPECT_FALSE(editor.GenerateCode(name));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), before);
        EXPECT_NE(std::string(editor.GetNotice().GetText()).find("Could not generate code"), std::string::npos);
    }
}

TEST_F(BehaviorCodeTest, AFolderThatTakesNoFilesKeepsTheOldOneAndTellsWhy) {
    Put(0, K::eKind_Waypoint, {}, eWaypoint_Test3);
    // Root may write whatever the permission bits say, so the refusal can only be seen as a plain
    // user. The checks collect their failures in a string, which is compared after the run.
    const std::string answer = testing_support::RunAsPlainUser([&](const testing_support::UserDataDir& child) {
        std::string failures;
        auto check = [&](bool ok, const std::string& what) {
            if (!ok) failures += what + "; ";
        };
        const std::string work = child.Path() + "work/";
        std::filesystem::create_directories(work);
        check(chdir(work.c_str()) == 0, "chdir");
        const std::string old = "// kept by hand\r\n";
        testing_support::WriteText(work + "Behavior_Test.cpp", old);
        // Mode 0500 lets the folder be read and entered, but no entry be made, renamed or removed.
        // The old file keeps its own mode, so a save written straight into it would go through and
        // change it.
        chmod(work.c_str(), 0500);
        // This lies outside work, which takes no new file by now.
        const std::string errPath = child.Path() + "stderr.txt";
        std::fflush(stderr);
        check(std::freopen(errPath.c_str(), "w", stderr) != nullptr, "stderr");

        check(CBehaviorEditor::GetInstance().OnKeyDown(eToolKey_F4), "F4 is the editor's key");
        check(testing_support::ReadText(work + "Behavior_Test.cpp") == old, "the old file changed");
        check(!std::filesystem::exists(work + "Behavior_Test.cpp.tmp"), "a temporary file was left");
        const std::string shown = CBehaviorEditor::GetInstance().GetNotice().GetText();
        check(shown == "Could not save Behavior_Test.cpp: Permission denied", "shown: " + shown);
        std::fflush(stderr);
        const std::string err = testing_support::ReadText(errPath);
        check(err.find("Could not save " + work + "Behavior_Test.cpp: Permission denied\n") != std::string::npos,
              "stderr: " + err);
        // Entries can be removed from the folder again only once it is writable.
        chmod(work.c_str(), 0700);
        return failures;
    });
    // This comes before the comparison, which would otherwise report a missing plain user as a
    // failure.
    if (answer == testing_support::kNoPlainUser) GTEST_SKIP() << answer;
    EXPECT_EQ(answer, "");
}

}  // namespace
