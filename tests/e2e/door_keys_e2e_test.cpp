// The door keys as a new player meets them, through the headless driver on
// the generated island: a founder carried from the village onto the key jump
// below the cliff key tries to reach it and is refused (no potion has made
// it springy), the key staying on the cliff; another, gone to look at the
// giant clam, dropped beside it shuts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/support/temp_dir.h"

namespace {

std::string RunDriver(const testing_support::TempDir& dir, const std::vector<std::string>& watch, int frames,
                      int* status) {
    std::string command = std::string(HL_DRIVER_PATH) + " --game --frames " + std::to_string(frames) + " --user '" +
                          dir.Path() + "' --shots '" + dir.Path() + "'";
    for (const std::string& w : watch) command += " --watch '" + w + "'";
    return e2e::Shell(command + " 2>/dev/null", status);
}

std::string Line(const std::string& dump, const std::string& start) {
    const size_t at = dump.find("\n" + start);
    return at == std::string::npos ? "" : dump.substr(at + 1, dump.find('\n', at + 1) - at - 1);
}

TEST(DoorKeysE2e, AFounderOnTheKeyJumpIsRefusedTheCliffKey) {
    testing_support::TempDir dir;
    int status = -1;
    // The welcome closed, the view moved over the cliff by the overview map,
    // the first founder carried from the village onto the key jump.
    const std::string out = RunDriver(dir,
                                      {"scene 1 enter 0", "frame 600 click 500 92", "frame 605 key 77 109",
                                       "frame 625 click 550 256", "frame 675 click 500 92", "frame 680 dump",
                                       "frame 685 drag 232 144 702 348", "frame 700 dump", "frame 1500 dump"},
                                      1510, &status);
    ASSERT_EQ(status, 0) << out;
    const std::vector<std::string> dumps = e2e::Dumps(out);
    ASSERT_EQ(dumps.size(), 3u) << out;
    EXPECT_NE(Line(dumps[1], "villager 0 ").find("behavior 147 label \"Trying to reach the key\""), std::string::npos)
        << Line(dumps[1], "villager 0 ");
    for (const std::string& dump : dumps)
        EXPECT_NE(Line(dump, "door_keys ").find("key1 1945,925 taken 0"), std::string::npos) << Line(dump, "door_keys ");
    // The jumps are over: nothing in hand, the cliff key's puzzle open.
    EXPECT_NE(Line(dumps[2], "villager 0 ").find("carried -1"), std::string::npos) << Line(dumps[2], "villager 0 ");
    EXPECT_EQ(Line(dumps[2], "villager 0 ").find("behavior 147"), std::string::npos) << Line(dumps[2], "villager 0 ");
    EXPECT_EQ(Line(dumps[2], "puzzles ").rfind("puzzles 0,0,0,0,0,0,0,0,0,0,0,0,0,0,", 0), 0u) << Line(dumps[2], "puzzles ");
}

TEST(DoorKeysE2e, AFounderDroppedByTheGiantClamShutsIt) {
    testing_support::TempDir dir;
    int status = -1;
    // The first founder goes to look at the clam by itself; the view follows
    // by the overview map, and the founder is carried the last steps onto it.
    const std::string out = RunDriver(dir,
                                      {"scene 1 enter 0", "frame 600 click 500 92", "frame 610 start 0 28",
                                       "frame 1300 key 77 109", "frame 1320 click 560 139", "frame 1370 click 500 92",
                                       "frame 1375 dump", "frame 1380 drag 499 225 612 130", "frame 1393 dump"},
                                      1400, &status);
    ASSERT_EQ(status, 0) << out;
    const std::vector<std::string> dumps = e2e::Dumps(out);
    ASSERT_EQ(dumps.size(), 2u) << out;
    EXPECT_NE(Line(dumps[0], "door_keys ").find("clam_closed 0"), std::string::npos) << Line(dumps[0], "door_keys ");
    EXPECT_NE(Line(dumps[1], "door_keys ").find("clam_closed 1"), std::string::npos) << Line(dumps[1], "door_keys ");
    EXPECT_NE(Line(dumps[1], "door_keys ").find("key2 1854,279 taken 0"), std::string::npos);
}

}  // namespace
