/*
 * Turns the text dump into a GameState, one line at a time: the first word of a line picks the
 * branch that fills the matching fields, and the line's words are also kept in the lines map for
 * lookups by key. Values are found by the keyword before them rather than by column, apart from a
 * few leading words. Missing or unreadable values fall back to defaults instead of raising errors.
 * A villager line has to come before the villager_body line of the same slot, because the second
 * only completes an existing record.
 */
#include "tests/driver/game_state.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace hl_driver {

namespace {

// Reads the leading number and ignores what follows it, so "12,7" gives 12; a word with no number
// at its start gives the fallback.
int64_t ToNumber(const std::string& word, int64_t fallback) {
    if (word.empty()) return fallback;
    char* end = nullptr;
    long long v = std::strtoll(word.c_str(), &end, 10);
    return end == word.c_str() ? fallback : static_cast<int64_t>(v);
}

// "a,b,c" into up to n numbers.
void Numbers(const std::string& word, int* out, int n) {
    // An empty or unreadable part counts as 0, so "3,,5" gives 3, 0, 5. Parts beyond n are
    // dropped, and entries without a part keep what they held, so callers pass arrays that are
    // already zeroed.
    std::istringstream in(word);
    std::string part;
    for (int i = 0; i < n && std::getline(in, part, ','); ++i) out[i] = static_cast<int>(ToNumber(part, 0));
}

// Sets both outputs even for a short word: "120" gives 120 and 0.
void Pair(const std::string& word, int* a, int* b) {
    int v[2] = {};
    Numbers(word, v, 2);
    *a = v[0];
    *b = v[1];
}

// A missing key, or one with no word after it, gives an empty Rect. For "ok 10,20,80,30" the
// result is x 10, y 20, w 80, h 30, whose centre is 50,35.
Rect RectOf(const std::vector<std::string>& words, const std::string& key) {
    Rect r;
    auto it = std::find(words.begin(), words.end(), key);
    if (it == words.end() || it + 1 == words.end()) return r;
    int v[4] = {};
    Numbers(*(it + 1), v, 4);
    r = Rect{v[0], v[1], v[2], v[3]};
    return r;
}

std::string Word(const std::vector<std::string>& words, size_t i) { return i < words.size() ? words[i] : ""; }

// The villager line: the label is the one quoted field.
void ReadVillager(const std::string& line, VillagerState* v) {
    // The label may hold blanks or words that look like keys, so it is cut out before the line is
    // split. Keys ahead of it are then looked up in w and keys behind it in x.
    const size_t open = line.find('"');
    const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    // Without a quote, open is npos and the whole line lands here; after is then empty and the
    // fields behind the label take their fallbacks.
    std::string before = line.substr(0, open);
    std::string after = close == std::string::npos ? "" : line.substr(close + 1);
    if (close != std::string::npos) v->label = line.substr(open + 1, close - open - 1);
    std::istringstream a(before), b(after);
    std::vector<std::string> w, x;
    for (std::string s; a >> s;) w.push_back(s);
    for (std::string s; b >> s;) x.push_back(s);
    // This line still has its head word, so the slot is word 1 and the name word 3, unlike the
    // word lists in ParseState, which start after the head.
    v->slot = static_cast<int>(ToNumber(Word(w, 1), -1));
    v->name = Word(w, 3);
    v->sex = static_cast<int>(GameState::After(w, "sex"));
    v->age = static_cast<int>(GameState::After(w, "age"));
    auto pos = std::find(w.begin(), w.end(), "pos");
    if (pos != w.end() && pos + 1 != w.end()) Pair(*(pos + 1), &v->x, &v->y);
    v->behavior = static_cast<int>(GameState::After(w, "behavior", -1));
    v->health = static_cast<int>(GameState::After(x, "health"));
    auto skills = std::find(x.begin(), x.end(), "skills");
    if (skills != x.end() && skills + 1 != x.end()) Numbers(*(skills + 1), v->skills, 5);
    v->carried = static_cast<int>(GameState::After(x, "carried", -1));
    v->action = static_cast<int>(GameState::After(x, "action"));
}

void ReadBody(const std::vector<std::string>& w, VillagerState* v) {
    auto feet = std::find(w.begin(), w.end(), "feet");
    if (feet != w.end() && feet + 1 != w.end()) Pair(*(feet + 1), &v->feetX, &v->feetY);
    v->scale = static_cast<int>(GameState::After(w, "scale", 100));
    v->chief = GameState::After(w, "chief") != 0;
    v->pregnant = GameState::After(w, "pregnant") != 0;
    v->sick = GameState::After(w, "sick") != 0;
    v->held = GameState::After(w, "held") != 0;
    v->job = static_cast<int>(GameState::After(w, "job"));
    auto effects = std::find(w.begin(), w.end(), "effects");
    // A lone "-" stands for no effects; without this test it would be read as one effect numbered
    // -1.
    if (effects != w.end() && effects + 1 != w.end() && *(effects + 1) != "-") {
        std::istringstream in(*(effects + 1));
        for (std::string part; std::getline(in, part, ',');) v->effects.push_back(static_cast<int>(ToNumber(part, -1)));
    }
}

}  // namespace

bool VillagerState::HasEffect(int effect) const {
    return std::find(effects.begin(), effects.end(), effect) != effects.end();
}

// The pointer leads into this state's own vector, so it must not outlive the GameState or a change
// to villagers. A call on the temporary returned by State() leaves it dangling once the statement
// ends.
const VillagerState* GameState::Villager(int slot) const {
    for (const VillagerState& v : villagers)
        if (v.slot == slot) return &v;
    return nullptr;
}

// The first word equal to key counts, wherever it stands, and the word after it is the value: in
// "kind 2 wetness 40", "wetness" gives 40. A key at the very end or a value that is not a number
// gives the fallback.
int64_t GameState::After(const std::vector<std::string>& words, const std::string& key, int64_t fallback) {
    auto it = std::find(words.begin(), words.end(), key);
    if (it == words.end() || it + 1 == words.end()) return fallback;
    return ToNumber(*(it + 1), fallback);
}

int64_t GameState::Number(const std::string& head, const std::string& key, int64_t fallback) const {
    auto it = lines.find(head);
    return it == lines.end() ? fallback : After(it->second, key, fallback);
}

const std::vector<std::string>* GameState::LineWith(const std::string& head, const std::string& first) const {
    // Lines with equal heads keep the dump's order in the multimap, so the earliest match wins.
    // The head itself is not stored, which makes element 0 the word right after it.
    auto range = lines.equal_range(head);
    for (auto it = range.first; it != range.second; ++it)
        if (!it->second.empty() && it->second[0] == first) return &it->second;
    return nullptr;
}

int GameState::Population() const {
    int n = 0;
    // Each comparison adds 0 or 1, so a villager still listed with health 0 is not counted.
    for (const VillagerState& v : villagers) n += v.health > 0;
    return n;
}

GameState ParseState(const std::string& dump) {
    GameState s;
    std::istringstream in(dump);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string head;
        // Blank lines have no head and are skipped, and do not reach the lines map either.
        if (!(words >> head)) continue;
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // Names and dialog texts keep their inner blanks this way: for "player_name Ann Lee" the
        // head is 11 characters, so the rest starts at 12. Exactly one separator is taken off.
        const std::string rest = line.size() > head.size() + 1 ? line.substr(head.size() + 1) : "";
        const std::string first = Word(w, 0);
        if (head == "frame") s.frame = static_cast<int>(ToNumber(first, 0));
        else if (head == "scene") s.scene = static_cast<int>(ToNumber(first, -1));
        else if (head == "loading_stage") s.loadingStage = static_cast<int>(ToNumber(first, 0));
        else if (head == "player_name") s.playerName = rest;
        else if (head == "food") s.food = static_cast<int>(ToNumber(first, 0));
        else if (head == "tech_points") s.techPoints = static_cast<int>(ToNumber(first, 0));
        else if (head == "research") Numbers(first, s.research, 7);
        else if (head == "start_time") s.startTime = ToNumber(first, 0);
        else if (head == "game_clock") s.gameClock = ToNumber(first, 0);
        else if (head == "island_events") {
            s.nextIslandEvent = GameState::After(w, "next");
            s.islandEvents = static_cast<int>(GameState::After(w, "count"));
        } else if (head == "weather") {
            s.weatherKind = static_cast<int>(GameState::After(w, "kind"));
            s.wetness = static_cast<int>(GameState::After(w, "wetness"));
        } else if (head == "view") {
            // The fallbacks here repeat the defaults in GameState, so a view line without a key
            // reads the same as a dump with no view line.
            s.speed = static_cast<int>(GameState::After(w, "speed", 6));
            s.selected = static_cast<int>(GameState::After(w, "selected", -1));
            auto camera = std::find(w.begin(), w.end(), "camera");
            if (camera != w.end() && camera + 1 != w.end()) Pair(*(camera + 1), &s.cameraX, &s.cameraY);
        } else if (head == "puzzles") Numbers(first, s.puzzles, 26);
        else if (head == "awards") Numbers(first, s.awards, 10);
        else if (head == "current_instruction") s.currentInstruction = static_cast<int>(ToNumber(first, -1));
        else if (head == "villager") {
            VillagerState v;
            ReadVillager(line, &v);
            s.villagers.push_back(v);
        } else if (head == "villager_body") {
            const int slot = static_cast<int>(ToNumber(first, -1));
            // A body line whose slot has no villager record yet changes no record, though its
            // words still go into the lines map.
            for (VillagerState& v : s.villagers)
                if (v.slot == slot) ReadBody(w, &v);
        } else if (head == "dialog") {
            DialogState& d = s.dialog;
            d.kind = first == "none" ? "" : first;
            d.tip = static_cast<int>(GameState::After(w, "tip", -1));
            d.choice = static_cast<int>(GameState::After(w, "choice"));
            d.ok = RectOf(w, "ok");
            d.choiceA = RectOf(w, "a");
            d.choiceB = RectOf(w, "b");
        } else if (head == "dialog_title") {
            s.dialog.title = rest;
        } else if (head == "dialog_text") {
            s.dialog.text = rest;
        }
        // Comes last because it moves w away, which the branches above still read. Recognised
        // lines are stored as well, so Number and LineWith work for them too.
        s.lines.emplace(head, std::move(w));
    }
    return s;
}

}  // namespace hl_driver
