// The same game twice: the scripted player's first game day, run twice from
// the same seed with the same input, leaves byte-identical saved games,
// state dumps and records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/game/game_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

std::string ReadText(const std::string& path) {
    std::vector<uint8_t> bytes = game_test::ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Runs the first day in its own folders; the player's output.
std::string FirstDay(const std::string& root, int* status) {
    return e2e::Shell(std::string(HL_PLAYER_PATH) + " first-day --no-shots --out '" + root + "out' --user '" + root +
                          "user' 2>&1",
                      status);
}

TEST(SameGame, TheFirstDayPlayedTwiceLeavesTheSameSavesAndDumps) {
    testing_support::TempDir a, b;
    int statusA = -1, statusB = -1;
    const std::string outA = FirstDay(a.Path(), &statusA);
    const std::string outB = FirstDay(b.Path(), &statusB);
    ASSERT_EQ(statusA, 0) << outA;
    ASSERT_EQ(statusB, 0) << outB;

    for (const char* dump : {"dump_1.txt", "dump_2.txt", "record.txt"}) {
        const std::string first = ReadText(a.Path() + "out/" + dump);
        ASSERT_FALSE(first.empty()) << dump;
        EXPECT_EQ(first, ReadText(b.Path() + "out/" + dump)) << dump;
    }
    // The settings, the player's game and its second copy.
    for (int slot : {0, 1, 21}) {
        const std::string name = std::string("user/RUA/hamletta/Hamletta - The Undervale") + std::to_string(slot) + ".rua";
        const std::vector<uint8_t> first = game_test::ReadBytes(a.Path() + name);
        ASSERT_GT(first.size(), 12u) << name;
        EXPECT_EQ(first, game_test::ReadBytes(b.Path() + name)) << name;
    }
}

}  // namespace
