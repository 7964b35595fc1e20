// The game screen of a new game through the headless driver on the real
// assets: the island, the villagers and the frame on screen; a villager
// carried by the mouse and put down elsewhere; time stopped and restarted with
// the space bar; a named player's village saved on closing and shown again
// on the next start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/support/temp_dir.h"

namespace {

// The title comes at about frame 500; "enter 0" takes the new game's village
// straight to the game screen.
std::string RunGame(const testing_support::TempDir& dir, const std::vector<std::string>& watch, int* status) {
    std::string command = std::string(HL_DRIVER_PATH) + " --game --frames 900 --user '" + dir.Path() + "' --shots '" +
                          dir.Path() + "' --watch 'scene 1 enter 0'";
    for (const std::string& w : watch) command += " --watch '" + w + "'";
    return e2e::Shell(command + " 2>/dev/null", status);
}

struct Villager {
    int slot, x, y;
    std::string who;  // name, sex, age and skills
};

std::vector<Villager> VillagersOf(const std::string& dump) {
    std::vector<Villager> list;
    const std::regex line(R"(villager (\d+) (name \S+ sex [01] age \d+) pos (-?\d+),(-?\d+) .* (skills \S+) )");
    std::istringstream in(dump);
    std::string text;
    while (std::getline(in, text)) {
        std::smatch m;
        if (std::regex_search(text, m, line))
            list.push_back({std::stoi(m[1]), std::stoi(m[3]), std::stoi(m[4]), std::string(m[2]) + " " + std::string(m[5])});
    }
    return list;
}

bool ViewOf(const std::string& dump, int* speed, int* cx, int* cy, int* selected) {
    std::smatch m;
    const std::regex line(R"(view speed (\d+) camera (-?\d+),(-?\d+) selected (-?\d+))");
    if (!std::regex_search(dump, m, line)) return false;
    *speed = std::stoi(m[1]);
    *cx = std::stoi(m[2]);
    *cy = std::stoi(m[3]);
    *selected = std::stoi(m[4]);
    return true;
}

TEST(GameScreenE2e, ANewGamesVillageShowsOnTheIslandInsideTheFrame) {
    testing_support::TempDir dir;
    int status = -1;
    std::string out = RunGame(dir, {"frame 640 shot village", "frame 641 dump", "frame 650 close"}, &status);
    ASSERT_EQ(status, 0) << out;
    std::vector<std::string> dumps = e2e::Dumps(out);
    ASSERT_EQ(dumps.size(), 1u) << out;
    EXPECT_NE(dumps[0].find("scene 0"), std::string::npos);

    e2e::Picture shot;
    ASSERT_TRUE(e2e::ReadPng(dir.Path() + "/village.png", &shot));
    ASSERT_EQ(shot.width, 800);
    // The world view holds the island's many colours, never a black screen.
    std::set<int> colours;
    int black = 0;
    for (int y = 10; y < 475; y += 3)
        for (int x = 210; x < 790; x += 3) {
            const uint8_t* p = shot.At(x, y);
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
            if (p[0] < 16 && p[1] < 16 && p[2] < 16) ++black;
        }
    EXPECT_GT(colours.size(), 200u);
    EXPECT_LT(black, 100);
    // The frame's panel lies over the left side, not black either.
    const uint8_t* panel = shot.At(100, 300);
    EXPECT_GT(panel[0] + panel[1] + panel[2], 150);

    // The founders stand where the view shows them: at least one inside.
    int speed, cx, cy, selected;
    ASSERT_TRUE(ViewOf(dumps[0], &speed, &cx, &cy, &selected)) << dumps[0];
    int inView = 0;
    for (const Villager& v : VillagersOf(dumps[0]))
        if (v.x - cx >= 205 && v.x - cx < 795 && v.y - cy >= 5 && v.y - cy < 480) ++inView;
    EXPECT_GE(inView, 1) << dumps[0];
}

TEST(GameScreenE2e, AVillagerCarriedByTheMouseIsPutDownWhereItWasDropped) {
    testing_support::TempDir dir;
    // First learn where the founders stand on screen.
    int status = -1;
    std::string first = RunGame(dir, {"frame 620 dump", "frame 621 close"}, &status);
    ASSERT_EQ(status, 0) << first;
    std::vector<std::string> before = e2e::Dumps(first);
    ASSERT_EQ(before.size(), 1u);
    int speed, cx, cy, selected;
    ASSERT_TRUE(ViewOf(before[0], &speed, &cx, &cy, &selected));
    std::vector<Villager> founders = VillagersOf(before[0]);
    const Villager* target = nullptr;
    for (const Villager& v : founders)
        if (v.x - cx >= 260 && v.x - cx < 700 && v.y - cy >= 40 && v.y - cy < 380) target = &v;
    ASSERT_NE(target, nullptr) << before[0];
    const int sx = target->x - cx + 20, sy = target->y - cy + 35;
    const int tx = sx < 500 ? sx + 80 : sx - 80, ty = sy + 40;

    testing_support::TempDir again;
    std::ostringstream press, move1, move2, release;
    press << "frame 620 press " << sx << " " << sy;
    move1 << "frame 622 move " << sx + 6 << " " << sy;
    move2 << "frame 624 move " << tx << " " << ty;
    release << "frame 626 release " << tx << " " << ty;
    std::string out = RunGame(again,
                              {press.str(), "frame 621 dump", move1.str(), move2.str(), release.str(),
                               "frame 627 dump", "frame 630 close"},
                              &status);
    ASSERT_EQ(status, 0) << out;
    std::vector<std::string> dumps = e2e::Dumps(out);
    ASSERT_EQ(dumps.size(), 2u) << out;
    int s1, x1, y1, picked;
    ASSERT_TRUE(ViewOf(dumps[0], &s1, &x1, &y1, &picked));
    // The press selects a villager under it (the front-most where two stand).
    ASSERT_NE(picked, -1) << dumps[0];
    int oldX = 0, oldY = 0;
    for (const Villager& v : founders)
        if (v.slot == picked) oldX = v.x, oldY = v.y;
    int s2, x2, y2, after;
    ASSERT_TRUE(ViewOf(dumps[1], &s2, &x2, &y2, &after));
    EXPECT_EQ(after, picked);
    for (const Villager& v : VillagersOf(dumps[1])) {
        if (v.slot != picked) continue;
        // The feet (20, 55) come down 20 pixels below where the hand let go,
        // moved off blocked ground by at most a few cells.
        const int feetX = v.x + 20 - x2, feetY = v.y + 55 - y2;
        EXPECT_NEAR(feetX, tx - 25 + 20, 40) << dumps[1];
        EXPECT_NEAR(feetY, ty - 19 + 55 + 20, 40) << dumps[1];
        EXPECT_GT(std::abs(v.x - oldX) + std::abs(v.y - oldY), 40) << "it was moved";
    }
}

TEST(GameScreenE2e, SpaceStopsTimeAndStartsItAgain) {
    testing_support::TempDir dir;
    int status = -1;
    std::string out = RunGame(dir,
                              {"frame 620 key 32 32", "frame 625 dump", "frame 626 shot paused", "frame 630 key 32 32",
                               "frame 635 dump", "frame 640 close"},
                              &status);
    ASSERT_EQ(status, 0) << out;
    std::vector<std::string> dumps = e2e::Dumps(out);
    ASSERT_EQ(dumps.size(), 2u) << out;
    int speed, cx, cy, selected;
    ASSERT_TRUE(ViewOf(dumps[0], &speed, &cx, &cy, &selected));
    EXPECT_GE(speed, 999);
    ASSERT_TRUE(ViewOf(dumps[1], &speed, &cx, &cy, &selected));
    EXPECT_LT(speed, 999);
}

TEST(GameScreenE2e, APlayersVillageIsSavedOnClosingAndShownAgain) {
    testing_support::TempDir dir;
    // Play on the title asks for a name; Enter makes the player, whose new
    // game goes on to the intro and from there to the village.
    std::string command = std::string(HL_DRIVER_PATH) + " --game --frames 760 --user '" + dir.Path() + "'" +
                          " --watch 'frame 560 click 370 335' --watch 'frame 610 key 84 84' --watch 'frame 612 key 65 97'" +
                          " --watch 'frame 614 key 76 108' --watch 'frame 616 key 65 97' --watch 'frame 620 key 13 13'" +
                          " --watch 'scene 14 enter 0' --watch 'frame 700 dump' --watch 'frame 701 close'";
    int status = -1;
    std::string first = e2e::Shell(command + " 2>/dev/null", &status);
    ASSERT_EQ(status, 0) << first;
    std::vector<std::string> before = e2e::Dumps(first);
    ASSERT_EQ(before.size(), 1u) << first;
    ASSERT_NE(before[0].find("scene 0"), std::string::npos) << before[0];
    ASSERT_NE(before[0].find("player_name Tala"), std::string::npos) << before[0];

    // The next start goes on to the game screen, or to the title while the
    // game counts as not begun, from which it is entered as before.
    std::string second = e2e::Shell(std::string(HL_DRIVER_PATH) + " --game --frames 760 --user '" + dir.Path() +
                                        "' --watch 'frame 660 dump' --watch 'frame 661 close'" +
                                        " --watch 'frame 650 enter 0' 2>/dev/null",
                                    &status);
    ASSERT_EQ(status, 0) << second;
    std::vector<std::string> after = e2e::Dumps(second);
    ASSERT_EQ(after.size(), 1u) << second;
    EXPECT_NE(after[0].find("scene 0"), std::string::npos);
    EXPECT_NE(after[0].find("player_name Tala"), std::string::npos);
    std::vector<Villager> a = VillagersOf(before[0]), b = VillagersOf(after[0]);
    ASSERT_EQ(a.size(), b.size()) << after[0];
    ASSERT_FALSE(a.empty());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].slot, b[i].slot);
        // The same villagers (a loaded village gathers at its centre).
        EXPECT_EQ(a[i].who, b[i].who);
    }
}

}  // namespace
