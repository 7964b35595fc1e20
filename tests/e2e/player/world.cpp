/*
 * Turns the word lists of the state dump, kept in GameState under the first word of their line,
 * into small typed records. Line finds a list, Num, Real and PointOf read values out of it, and
 * the public readers put these together. A line that is absent gives a record of default values
 * rather than an error, so callers who must tell the two apart ask Has. Nothing is remembered
 * between calls: a record describes the state it was read from and goes stale as the game moves
 * on.
 */
#include "tests/e2e/player/world.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace player {

namespace {

// The pointer leads into the state's own map, so it must not outlive that state.
const std::vector<std::string>* Line(const GameState& s, const char* head) {
    auto it = s.lines.find(head);
    return it == s.lines.end() ? nullptr : &it->second;
}

// A null list gives the fallback, which lets readers pass the result of Line on without a check.
int64_t Num(const std::vector<std::string>* w, const char* key, int64_t fallback = 0) {
    return w ? GameState::After(*w, key, fallback) : fallback;
}

double Real(const std::vector<std::string>* w, const char* key) {
    if (!w) return 0;
    // Comparing i + 1 with the size ensures a key has a word after it and also copes with an empty
    // list.
    for (size_t i = 0; i + 1 < w->size(); ++i)
        if ((*w)[i] == key) return std::atof((*w)[i + 1].c_str());
    return 0;
}

// "12,34" gives x 12 and y 34; a number that cannot be read stays 0.
Point PointOf(const std::string& word) {
    Point p;
    std::sscanf(word.c_str(), "%d,%d", &p.x, &p.y);
    return p;
}

}  // namespace

bool Has(const GameState& s, const char* head) { return Line(s, head) != nullptr; }

std::vector<LabPiece> LabPieces(const GameState& s) {
    std::vector<LabPiece> pieces;
    const std::vector<std::string>* w = Line(s, "alchemy_lab");
    if (!w) return pieces;
    // "pieceI S@X,Y"
    for (size_t i = 0; i + 1 < w->size(); i += 2) {
        LabPiece p;
        const std::string& v = (*w)[i + 1];
        const size_t at = v.find('@');
        // atoi stops at the '@', so "2@310,455" gives state 2 here and the point 310,455 below.
        p.state = std::atoi(v.c_str());
        if (at != std::string::npos) p.at = PointOf(v.substr(at + 1));
        pieces.push_back(p);
    }
    return pieces;
}

Brewing Brew(const GameState& s) {
    Brewing b;
    const std::vector<std::string>* w = Line(s, "alchemy_table");
    if (!w || w->empty()) return b;
    // The three places are the first word of the line and have no key before them. -1 marks an
    // empty place, so "4,-1,7" counts as two herbs.
    std::sscanf((*w)[0].c_str(), "%d,%d,%d", &b.table[0], &b.table[1], &b.table[2]);
    for (int herb : b.table) b.tableCount += herb != -1;
    b.pot = static_cast<int>(Num(w, "pot"));
    b.potion = static_cast<int>(Num(w, "potion", -1));
    b.secondsLeft = static_cast<int>(Num(w, "left"));
    return b;
}

Orchard OrchardOf(const GameState& s) {
    Orchard o;
    const std::vector<std::string>* w = Line(s, "orchard");
    if (!w) return o;
    o.landed = Num(w, "landed") != 0;
    for (size_t i = 0; i + 1 < w->size(); ++i)
        if ((*w)[i] == "at") o.fruit = PointOf((*w)[i + 1]);
    o.trees = static_cast<int>(Num(w, "trees"));
    for (int t = 0; t < 3; ++t) {
        const std::string tree = "tree" + std::to_string(t);
        // A tree's name is followed three words later by "grown" and then its flag. The bound
        // keeps i + 4 inside the list, and a tree not found stays not grown.
        for (size_t i = 0; i + 5 < w->size(); ++i)
            if ((*w)[i] == tree && (*w)[i + 3] == "grown") o.grown[t] = (*w)[i + 4] == "1";
    }
    return o;
}

bool HutBuilt(const GameState& s, int hut) {
    const std::vector<std::string>* w = s.LineWith("hut", std::to_string(hut));
    return w && GameState::After(*w, "built") != 0;
}

// 0 means either stage 0 or no line for this hut.
int HutStage(const GameState& s, int hut) {
    const std::vector<std::string>* w = s.LineWith("hut", std::to_string(hut));
    return w ? static_cast<int>(GameState::After(*w, "stage")) : 0;
}

// With no sharks line the answer is false: not gone.
bool SharksGone(const GameState& s) { return Num(Line(s, "sharks"), "gone") != 0; }

Lift LiftOf(const GameState& s) {
    const std::vector<std::string>* w = Line(s, "lift");
    Lift l;
    l.repaired = Num(w, "repaired") != 0;
    l.level = static_cast<int>(Num(w, "level"));
    l.rider = static_cast<int>(Num(w, "rider", -1));
    return l;
}

// All three flags come from the one bath line, the statue plans included.
Plans PlansOf(const GameState& s) {
    const std::vector<std::string>* w = Line(s, "bath");
    Plans p;
    p.bathRepaired = Num(w, "repaired") != 0;
    // "plans bath B statue S"
    p.bathPlans = Num(w, "bath") != 0;
    p.statuePlans = Num(w, "statue") != 0;
    return p;
}

Statue StatueOf(const GameState& s) {
    const std::vector<std::string>* w = Line(s, "statue");
    Statue st;
    st.stage = static_cast<int>(Num(w, "stage"));
    st.progress = static_cast<int>(Num(w, "progress"));
    st.pushers = static_cast<int>(Num(w, "pushers"));
    return st;
}

DoorKeys KeysOf(const GameState& s) {
    const std::vector<std::string>* w = Line(s, "door_keys");
    DoorKeys k;
    if (!w) return k;
    k.found = static_cast<int>(Num(w, "found"));
    k.pearl = static_cast<int>(Num(w, "pearl"));
    // The point is the word after the key's name and the taken flag the third word after it. A key
    // not listed stays at 0,0 and not taken.
    for (int i = 0; i < 3; ++i) {
        const std::string key = "key" + std::to_string(i);
        for (size_t j = 0; j + 3 < w->size(); ++j)
            if ((*w)[j] == key) {
                k.key[i] = PointOf((*w)[j + 1]);
                k.taken[i] = (*w)[j + 3] == "1";
            }
    }
    return k;
}

SunDisk DiskOf(const GameState& s) {
    const std::vector<std::string>* w = Line(s, "sun_disk");
    SunDisk d;
    // The fallback is 1, not 0, to agree with the default in SunDisk.
    d.position = static_cast<int>(Num(w, "position", 1));
    d.sunbeam = Real(w, "sunbeam");
    d.ghost = Real(w, "ghost");
    d.beamOn = Num(w, "beam_on") != 0;
    return d;
}

}  // namespace player
