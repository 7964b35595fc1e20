#pragma once
// The driver's state dump read back into fields, so a scripted player can
// decide from it: the common numbers by name, one record per villager, the
// dialog on the screen, and every other line by its first word.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace hl_driver {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    int CentreX() const { return x + w / 2; }
    int CentreY() const { return y + h / 2; }
    bool Empty() const { return w <= 0 || h <= 0; }
};

struct VillagerState {
    int slot = -1;
    std::string name;
    int sex = 0;
    int age = 0;
    int x = 0, y = 0;          // the sprite's top-left on the map
    int feetX = 0, feetY = 0;  // the feet point
    int scale = 100;           // the drawing scale, in hundredths
    int behavior = -1;
    std::string label;
    int health = 0;
    int skills[5] = {};
    int carried = -1;
    int action = 0;
    bool chief = false;
    bool pregnant = false;
    bool sick = false;
    bool held = false;
    int job = 0;
    std::vector<int> effects;  // the villager effects it is under

    bool IsChild() const { return age < 280; }
    bool IsOfMatingAge() const { return age >= 360; }
    bool HasEffect(int effect) const;
};

// The popup on top of the screen, when the driver knows it: a tip's bubble
// or an island event.
struct DialogState {
    std::string kind;  // "bubble", "event" or empty
    int tip = -1;      // the bubble's tip
    std::string title; // the event's title
    std::string text;  // the event's text as shown now
    int choice = 0;    // 0 before a choice, then 1 or 2
    Rect ok, choiceA, choiceB;  // empty while hidden
};

struct GameState {
    int frame = 0;
    int scene = -1;
    int loadingStage = 0;
    std::string playerName;
    int food = 0;
    int techPoints = 0;
    int research[7] = {};
    int64_t startTime = 0;
    int64_t gameClock = 0;
    int64_t nextIslandEvent = 0;
    int islandEvents = 0;
    int weatherKind = 0;
    int wetness = 0;
    int speed = 6;
    int cameraX = 0, cameraY = 0;
    int selected = -1;
    int puzzles[26] = {};
    int awards[10] = {};
    int currentInstruction = -1;
    std::vector<VillagerState> villagers;
    DialogState dialog;
    // Every line by its first word, the rest of the line split at blanks.
    std::multimap<std::string, std::vector<std::string>> lines;

    bool Valid() const { return scene >= 0; }
    const VillagerState* Villager(int slot) const;
    // The first line of that head: the word after key read as a number, or
    // fallback. "fire", "burning" reads the fire's burning flag.
    int64_t Number(const std::string& head, const std::string& key, int64_t fallback = 0) const;
    // The line of that head whose first word is first ("hut", "2").
    const std::vector<std::string>* LineWith(const std::string& head, const std::string& first) const;
    // The word after key in a line's words, as a number; fallback when absent.
    static int64_t After(const std::vector<std::string>& words, const std::string& key, int64_t fallback = 0);
    int Population() const;
};

GameState ParseState(const std::string& dump);

}  // namespace hl_driver
