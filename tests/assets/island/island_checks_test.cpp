// The validation table over the generated island, one test per zone, each
// failure reported by its check id; the soft checks report as warnings.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <set>

#include "tests/assets/island/cmap_reader.h"
#include "tests/assets/island/island_checks.h"
#include "tests/support/temp_dir.h"

namespace island_checks {
namespace {

struct Island {
    std::vector<Check> checks;
    std::vector<Cell> cells;
    std::array<std::array<int, 2>, island::kWaypointCount> waypoints{};
    std::string error;
};

const Island& Generated() {
    static const std::unique_ptr<Island> island = [] {
        auto is = std::make_unique<Island>();
        std::string text = testing_support::ReadText(SourceDir() + "/tests/assets/island/checks.txt");
        if (text.empty()) is->error = "checks.txt not found";
        else if (!ParseChecks(text, is->checks, is->error)) return is;
        if (!ReadContentMap(GameDir() + "/assets/cmap.dat", is->cells)) is->error += " cmap.dat unreadable";
        if (!ReadWaypoints(GameDir() + "/assets/wpts.dat", is->waypoints)) is->error += " wpts.dat unreadable";
        return is;
    }();
    return *island;
}

// Evaluates the checks whose id starts with the zone letter; returns the failures.
std::vector<std::string> Failures(const Island& is, char zone, bool soft) {
    Evaluator ev(is.cells, is.waypoints);
    std::vector<std::string> failed;
    for (const Check& c : is.checks)
        if (c.id[0] == zone && c.soft == soft && !ev.Passes(c)) failed.push_back(c.line);
    return failed;
}

class IslandZone : public ::testing::TestWithParam<char> {};

TEST_P(IslandZone, EveryHardCheckPasses) {
    const Island& is = Generated();
    ASSERT_TRUE(is.error.empty()) << is.error;
    size_t count = 0;
    for (const Check& c : is.checks) count += c.id[0] == GetParam() && !c.soft;
    ASSERT_GT(count, 0u) << "no checks in zone " << GetParam();
    std::string report;
    for (const std::string& f : Failures(is, GetParam(), false)) report += "\n  " + f;
    EXPECT_TRUE(report.empty()) << "failed checks:" << report;
}

// I island-wide, N north sea, L lagoon and beach, H headland, S statue meadow,
// M mountain, A amphitheatre, V village, W west, B lab hall, F food bin and
// hospital, E east, T bath, R ruins, G graveyard, Q hotspots in the file,
// X lab-piece hiding spots.
INSTANTIATE_TEST_SUITE_P(Zones, IslandZone,
                         ::testing::Values('I', 'N', 'L', 'H', 'S', 'M', 'A', 'V', 'W', 'B', 'F', 'E', 'T', 'R',
                                           'G', 'Q', 'X'),
                         [](const ::testing::TestParamInfo<char>& info) { return std::string(1, info.param); });

TEST(IslandChecks, SoftChecksReportAsWarnings) {
    const Island& is = Generated();
    ASSERT_TRUE(is.error.empty()) << is.error;
    std::vector<std::string> failed;
    for (char zone = 'A'; zone <= 'Z'; ++zone)
        for (const std::string& f : Failures(is, zone, true)) failed.push_back(f);
    for (const std::string& f : failed) std::cout << "warning: soft check fails: " << f << "\n";
    RecordProperty("soft_failures", int(failed.size()));
}

TEST(IslandChecks, TableIsWellFormed) {
    const Island& is = Generated();
    ASSERT_TRUE(is.error.empty()) << is.error;
    std::set<char> zones;
    for (const Check& c : is.checks) zones.insert(c.id[0]);
    EXPECT_GE(is.checks.size(), 758u);
    EXPECT_EQ(zones.size(), 18u);   // the 17 zones above and Y, the soft checks
}

// The evaluator must see the faults the table guards against: each edit
// below breaks the island in one place and the named check must fail.
TEST(IslandChecks, EvaluatorSeesBrokenIslands) {
    const Island& is = Generated();
    ASSERT_TRUE(is.error.empty()) << is.error;
    auto cellAt = [](std::vector<Cell>& cells, int x, int y) -> Cell& { return cells[size_t(y / 8 * 256 + x / 8)]; };
    struct Case {
        const char* id;
        void (*edit)(std::vector<Cell>&, Cell& (*)(std::vector<Cell>&, int, int));
    };
    const Case cases[] = {
        {"I01", [](auto& c, auto at) { at(c, 795, 1500).blk = 1; }},
        {"Q41", [](auto& c, auto at) { at(c, 1560, 880).hs = 0; }},
        {"L11", [](auto& c, auto at) { at(c, 1504, 328).blk = 0; }},            // pocket opened to the north
        {"T10", [](auto& c, auto at) { at(c, 400, 1800).obj = 0; }},            // a dive landing off the bath
        {"S01", [](auto& c, auto at) { at(c, 980, 300).blk = 1; }},             // a push spot on the second leg
        {"E16", [](auto& c, auto at) { at(c, 1472, 1192).obj = 22; }},          // tree 0 straddling the split
        {"Q00", [](auto& c, auto at) { at(c, 1400, 1200).hs = 24; }},
        {"H07", [](auto& c, auto at) {                                          // rock south of the hive
             for (int y = 432; y < 568; y += 8)
                 for (int x = 1128; x < 1176; x += 8) at(c, x, y).blk = 1;
         }},
        {"I17", [](auto& c, auto) {                                             // wall across the village
             for (int y = 600; y < 1100; y += 8)
                 for (int x = 700; x < 1300; x += 8) c[size_t(y / 8 * 256 + x / 8)].blk = (x / 8) % 2;
         }},
    };
    for (const Case& k : cases) {
        const Check* check = nullptr;
        for (const Check& c : is.checks)
            if (c.id == k.id) check = &c;
        ASSERT_NE(check, nullptr) << k.id;
        EXPECT_TRUE(Evaluator(is.cells, is.waypoints).Passes(*check)) << k.id << " fails on the generated island";
        std::vector<Cell> broken = is.cells;
        k.edit(broken, cellAt);
        EXPECT_FALSE(Evaluator(broken, is.waypoints).Passes(*check)) << k.id << " does not see the fault";
    }
}

}  // namespace
}  // namespace island_checks
