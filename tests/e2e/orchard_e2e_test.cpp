// A new player's first tree, through the headless driver on the generated
// island: the view dragged to the fallen fruit, a founder dropped on it,
// who plants the first tree; eight hours later it has grown.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/e2e_support.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(OrchardE2e, AFounderDroppedOnTheFallenFruitPlantsTheFirstTree) {
    testing_support::TempDir dir;
    // The welcome closed, the view moved over the orchard's corner, the first
    // founder carried from her place onto the fruit; the planting is over by
    // frame 1500, then eight hours pass.
    std::string command = std::string(HL_DRIVER_PATH) + " --game --frames 1700 --user '" + dir.Path() + "'" +
                          " --watch 'scene 1 enter 0' --watch 'frame 600 click 500 92'" +
                          " --watch 'frame 620 drag 600 400 400 200' --watch 'frame 700 drag 435 150 637 230'" +
                          " --watch 'frame 730 dump' --watch 'frame 1500 dump' --watch 'frame 1550 jump 28800'" +
                          " --watch 'frame 1650 dump' --watch 'frame 1651 close'";
    int status = -1;
    std::string out = e2e::Shell(command + " 2>/dev/null", &status);
    ASSERT_EQ(status, 0) << out;
    const size_t carried = out.find("behavior 124 label \"Planting tree\"");
    ASSERT_NE(carried, std::string::npos) << out;
    const size_t planted = out.find("trees 1 tree0 kind ", carried);
    ASSERT_NE(planted, std::string::npos) << out;
    EXPECT_EQ(out.compare(planted + 20, 8, " grown 0"), 0) << out.substr(planted, 60);
    const size_t grown = out.find("trees 1 tree0 kind ", planted + 1);
    ASSERT_NE(grown, std::string::npos) << out;
    EXPECT_EQ(out.compare(grown + 20, 8, " grown 1"), 0) << out.substr(grown, 60);
}

}  // namespace
