/*
 * Plays the game through a driver session with mouse and keys, and writes what happened to a
 * record. Refresh copies the session's state into state_, the snapshot that the decisions here are
 * made from, and has Observe compare it with the last one of the same tribe to find births, deaths
 * and finished puzzles. Play and PlayUntil advance frames in slices and answer popups between
 * them. The carrying methods build on each other: CarryTo brings a villager into view, presses on
 * a visible part of it and lifts it, and HoldAndSteer scrolls the view and lets go at the target.
 */
#include "tests/e2e/player/player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace player {

namespace {

// The world view on the screen, and the point the carried villager's view
// scroll is measured from; the margins a carried villager is held within.
constexpr int kViewLeft = 205, kViewTop = 5, kViewRight = 795, kViewBottom = 480;
constexpr int kCentreX = 500, kCentreY = 242;
constexpr int kGrabLeft = 225, kGrabRight = 775, kGrabTop = 25, kGrabBottom = 420;
// The camera's range.
constexpr int kCamMinX = -205, kCamMaxX = 1253, kCamMinY = -5, kCamMaxY = 1573;
// The graveyard, where a press opens a grave.
constexpr int kGraveLeft = 1500, kGraveTop = 1550, kGraveRight = 1950, kGraveBottom = 1840;
constexpr int kDay = 86400;

// The position in the table is the puzzle id. The number is the counter value at which the puzzle
// counts as done, so id 6 is finished once its counter reaches 1800.
const PuzzleInfo kPuzzles[26] = {
    {"first chief", 1},     {"beehive", 1},        {"alchemy lab", 5},   {"roster of the dead", 700},
    {"weather dance", 1},   {"rain lift", 1},      {"ruins", 1800},      {"ancient bath", 1400},
    {"princess statue", 2}, {"orchard", 1},        {"sharks", 1},        {"aromatherapy", 6},
    {"ash key", 1},         {"cliff key", 1},      {"clam key", 1},      {"sun disk", 1},
    {"potion brewing", 3},  {"alchemy table", 3},  {"building plans", 1}, {"the door", 3},
    {"fire", 3},            {"first house", 2000}, {"second house", 2000}, {"third house", 2000},
    {"clothing hut", 2000}, {"unused", 2000},
};

// The ids whose completion is an event of the game (the brewing counters
// come and go with every brew).
bool Recorded(int id) { return (id >= 0 && id <= 15) || (id >= 19 && id <= 24); }

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

// An id outside the table gets the nearest entry instead of reading past the array: 40 gives entry
// 25.
const PuzzleInfo& Puzzle(int id) { return kPuzzles[Clamp(id, 0, 25)]; }

// --- The island file --------------------------------------------------------

bool IslandFile::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that can't be opened reads as zero bytes and fails here too. On failure cells_ is
    // left as it was; a longer file is accepted and its tail ignored.
    if (bytes.size() < 65536u * 4) return false;
    cells_.resize(65536);
    // Puts each cell together low byte first, whatever the host's byte order: 01 02 03 80 becomes
    // 0x80030201. The top byte is widened to unsigned first, because shifting 0x80 by 24 doesn't
    // fit a signed int.
    for (size_t i = 0; i < cells_.size(); ++i)
        cells_[i] = bytes[i * 4] | bytes[i * 4 + 1] << 8 | bytes[i * 4 + 2] << 16 | uint32_t{bytes[i * 4 + 3]} << 24;
    return true;
}

// Takes world pixels and returns seven bits of the cell beneath. A cell is 8 pixels square and a
// row holds 256, so (100, 50) is column 12 of row 6, index 1548. Outside the map, or with no map
// loaded, the answer is 0.
int IslandFile::Field(int x, int y, int shift) const {
    if (cells_.empty() || x < 0 || y < 0 || x >= 2048 || y >= 2048) return 0;
    return static_cast<int>((cells_[(y / 8) * 256 + x / 8] >> shift) & 0x7f);
}

// The three bits above the lowest one, which Blocked reads: a cell of 0x0b gives 5.
int IslandFile::Material(int x, int y) const {
    if (cells_.empty() || x < 0 || y < 0 || x >= 2048 || y >= 2048) return 0;
    return static_cast<int>((cells_[(y / 8) * 256 + x / 8] >> 1) & 7);
}

// Unlike the other lookups, a point off the map or a map that isn't loaded counts as a hit, so
// nothing is taken for open ground by default.
bool IslandFile::Blocked(int x, int y) const {
    if (cells_.empty() || x < 0 || y < 0 || x >= 2048 || y >= 2048) return true;
    return (cells_[(y / 8) * 256 + x / 8] & 1) != 0;
}

// Finds the middle of the cells marked h in two passes: their mean, then the marked cell nearest
// to it, since the mean of a bent or split area can fall outside it. Columns 10, 11 and 20 of one
// row average to 13, so column 11 wins and x becomes 92, that cell's centre. When no cell matches,
// x and y stay untouched.
bool IslandFile::PlaceOf(int h, int* x, int* y, bool object) const {
    long sx = 0, sy = 0, n = 0;
    for (int cy = 0; cy < 256; ++cy)
        for (int cx = 0; cx < 256; ++cx)
            if ((object ? Object(cx * 8, cy * 8) : Hotspot(cx * 8, cy * 8)) == h) {
                sx += cx;
                sy += cy;
                ++n;
            }
    if (n == 0) return false;
    const long mx = sx / n, my = sy / n;
    long best = -1;
    for (int cy = 0; cy < 256; ++cy)
        for (int cx = 0; cx < 256; ++cx) {
            if ((object ? Object(cx * 8, cy * 8) : Hotspot(cx * 8, cy * 8)) != h) continue;
            const long d = (cx - mx) * (cx - mx) + (cy - my) * (cy - my);
            if (best < 0 || d < best) {
                best = d;
                *x = cx * 8 + 4;
                *y = cy * 8 + 4;
            }
        }
    return true;
}

// --- The player -------------------------------------------------------------

Player::Player(const Config& config) : config_(config), session_(config.session) {
    island_.Load(config_.session.gameDir + "/assets/cmap.dat");
    // The folder has to exist before the record is opened, as a file stream doesn't create
    // folders.
    std::filesystem::create_directories(config_.outFolder);
    record_.open(config_.outFolder + "/record.txt");
    // Unless a scenario installs its own chooser, island events are answered with choice A.
    chooseEvent = [](const hl_driver::DialogState&) { return 0; };
    trace_ = std::getenv("HL_PLAYER_TRACE") != nullptr;
    state_ = session_.State();
}

Player::~Player() { record_.flush(); }

int Player::Day() const { return static_cast<int>(state_.gameClock / kDay); }

const GameState& Player::Refresh() {
    state_ = session_.State();
    // Only the tribe's own game screen counts: the title and another
    // tribe's game, met while switching, are not this game's events.
    if (state_.scene == 0 && state_.startTime != 0) {
        // Compares against observed_, not the previous state_, so changes are still noticed after
        // a visit to the title or another tribe. Observe must run before observed_ is replaced on
        // the next line. The very first snapshot is only stored, having nothing to be compared
        // with.
        if (observed_.Valid() && observed_.playerName == state_.playerName) Observe(observed_, state_);
        if (!observed_.Valid() || observed_.playerName == state_.playerName) observed_ = state_;
    }
    return state_;
}

// The day and clock are those of the last Refresh, while the frame number comes straight from the
// session. Flushing after each line keeps the record complete up to the last note if the process
// dies.
void Player::Note(const std::string& text) {
    char head[64];
    std::snprintf(head, sizeof(head), "[day %d clock %lld frame %d] ", Day(), static_cast<long long>(state_.gameClock),
                  session_.Frame());
    record_ << head << text << "\n";
    record_.flush();
}

void Player::Trace(const std::string& text) {
    if (trace_) Note("  " + text);
}

// The running number makes the files sort in the order they were taken: a count of 3 turns "intro"
// into "03_intro". With shots turned off the count doesn't advance and the path is empty.
std::string Player::Shot(const std::string& name) {
    if (!config_.shots) return "";
    char prefix[16];
    std::snprintf(prefix, sizeof(prefix), "%02d_", ++shotCount_);
    std::string path = session_.Shot(prefix + name);
    if (!path.empty()) Note("shot " + std::filesystem::path(path).filename().string());
    return path;
}

// Hands the list over and leaves an empty one behind, so a completion is delivered to one caller
// once.
std::vector<int> Player::TakeCompletions() {
    std::vector<int> done;
    done.swap(completions_);
    return done;
}

// Judges by the current counters of ids 0 to 15, not by the completions Observe has collected, so
// it doesn't matter whether those were taken.
int Player::CountMainPuzzlesDone() const {
    int n = 0;
    for (int id = 0; id <= 15; ++id) n += state_.puzzles[id] >= kPuzzles[id].requirement;
    return n;
}

void Player::Observe(const GameState& before, const GameState& after) {
    const int day = static_cast<int>(after.gameClock / kDay);
    // A jump over several days writes a single line, for the day it ends on.
    if (day != lastDay_) {
        lastDay_ = day;
        char line[160];
        std::snprintf(line, sizeof(line), "day %d: population %d food %d tech points %d research %d,%d,%d,%d,%d,%d,%d",
                      day, after.Population(), after.food, after.techPoints, after.research[0], after.research[1],
                      after.research[2], after.research[3], after.research[4], after.research[5], after.research[6]);
        Note(line);
    }
    for (int id = 0; id < 26; ++id) {
        const int req = kPuzzles[id].requirement;
        // Only the crossing counts: for a requirement of 1800, going from 1790 to 1805 is recorded
        // and from 1805 to 1900 is not. A counter that drops below and climbs back is recorded
        // again.
        if (Recorded(id) && before.puzzles[id] < req && after.puzzles[id] >= req) {
            char line[160];
            std::snprintf(line, sizeof(line), "completed %s (puzzle %d) on day %d: population %d food %d tech points %d",
                          kPuzzles[id].name, id, day, after.Population(), after.food, after.techPoints);
            Note(line);
            completions_.push_back(id);
        }
    }
    // Villagers by slot and name: a newcomer is a birth when it is a baby.
    std::map<int, std::string> was;
    for (const VillagerState& v : before.villagers) was[v.slot] = v.name;
    for (const VillagerState& v : after.villagers) {
        auto it = was.find(v.slot);
        // The name is compared as well as the slot, so someone new in a slot that was occupied
        // before still counts as a newcomer.
        if (it != was.end() && it->second == v.name) continue;
        Note((v.age <= 60 ? "born " : "arrived ") + v.name + " (slot " + std::to_string(v.slot) + ", " +
             (v.sex ? "girl" : "boy") + ")");
    }
    // Burials already listed in the earlier snapshot are remembered by the first word of their
    // line; the loop below notes the ones that are new.
    std::set<std::string> dead;
    auto range = before.lines.equal_range("dead");
    for (auto it = range.first; it != range.second; ++it)
        if (!it->second.empty()) dead.insert(it->second[0]);
    range = after.lines.equal_range("dead");
    for (auto it = range.first; it != range.second; ++it) {
        const std::vector<std::string>& w = it->second;
        if (w.size() < 2 || dead.count(w[0])) continue;
        // The dump's age is divided by 20 for the record, so 1300 is written as 65.
        Note("buried " + w[1] + " aged " + std::to_string(GameState::After(w, "age") / 20) + " (cause " +
             std::to_string(GameState::After(w, "cause")) + ")");
    }
}

// Returns the living villagers that pick accepts, or all the living when pick is empty. The
// pointers lead into state_, so don't keep them across a Refresh or anything that calls it, such
// as Play.
std::vector<const VillagerState*> Player::Villagers(const std::function<bool(const VillagerState&)>& pick) const {
    std::vector<const VillagerState*> out;
    for (const VillagerState& v : state_.villagers)
        if (v.health > 0 && (!pick || pick(v))) out.push_back(&v);
    return out;
}

// Deals with one popup by clicking its button, and returns true if it clicked. Callers repeat it,
// since one popup can follow another, but with a limit so that a popup that won't close can't hold
// them for ever.
bool Player::AnswerPopup() {
    const hl_driver::DialogState& d = state_.dialog;
    std::string& noted = notedEvent_;
    if (d.kind == "bubble" && !d.ok.Empty()) {
        session_.Click(d.ok.CentreX(), d.ok.CentreY());
        session_.Frames(3);
        Refresh();
        return true;
    }
    if (d.kind != "event") return false;
    // The same popup can be met on several calls before it closes. Remembering title and choice
    // keeps it to one note, while the page shown after choosing has another key and gets its own.
    const std::string key = d.title + "#" + std::to_string(d.choice);
    if (d.choice == 0 && !d.choiceA.Empty() && !d.choiceB.Empty()) {
        const int pick = chooseEvent ? chooseEvent(d) : 0;
        if (noted != key) Note("island event \"" + d.title + "\": " + d.text + " -> choice " + (pick ? "B" : "A"));
        noted = key;
        const hl_driver::Rect& r = pick ? d.choiceB : d.choiceA;
        session_.Click(r.CentreX(), r.CentreY());
    } else if (!d.ok.Empty()) {
        if (noted != key) Note("island event \"" + d.title + "\": " + d.text);
        noted = key;
        session_.Click(d.ok.CentreX(), d.ok.CentreY());
    } else {
        return false;
    }
    session_.Frames(3);
    Refresh();
    return true;
}

// Runs in slices of at most 15 frames, so 40 becomes 15, 15 and 10, and a popup waits no longer
// than a slice. Frames spent answering popups come on top of the count. Returns false once the
// session has ended.
bool Player::Play(int frames) {
    while (frames > 0) {
        const int n = std::min(frames, 15);
        if (!session_.Frames(n)) return false;
        frames -= n;
        Refresh();
        for (int i = 0; i < 40 && AnswerPopup(); ++i) {
        }
    }
    return !session_.Ended();
}

// Tests the condition before running anything, so it costs no frames when already met. The limit
// is inclusive: maxFrames 300 with step 15 allows 21 slices, 315 frames, and then one last test.
bool Player::PlayUntil(const std::function<bool(const GameState&)>& done, int maxFrames, int step) {
    for (int ran = 0; ran <= maxFrames; ran += step) {
        if (done(state_)) return true;
        if (!session_.Frames(step)) return false;
        Refresh();
        for (int i = 0; i < 40 && AnswerPopup(); ++i) {
        }
    }
    return done(state_);
}

void Player::PressKey(int vk, int character) { session_.Key(vk, character); }

bool Player::StartNewGame(const std::string& name, bool help) {
    if (!PlayUntil([](const GameState& s) { return s.scene == 1; }, 3000)) return false;
    Play(30);
    // The title's first button makes a new tribe when there is none.
    session_.Click(400, 333);
    if (!Play(40)) return false;
    for (char c : name) {
        // Letter keys have the codes of the capitals, whereas the character keeps its case: 'n' is
        // sent as key 78 with character 110.
        const int vk = (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : static_cast<unsigned char>(c);
        session_.Key(vk, static_cast<unsigned char>(c));
        session_.Frames(3);
    }
    session_.Key(13, 13);
    if (!PlayUntil([](const GameState& s) { return s.scene == 14; }, 300)) return false;
    Note("new tribe \"" + name + "\": the intro story begins");
    Play(60);
    Shot("intro");
    if (!SkipIntro(help)) return false;
    Note(std::string("intro skipped, help ") + (help ? "taken" : "declined"));
    return true;
}

// Repeats the skip click and the answer until the intro scene is left, for at most 20 rounds.
// Enter accepts help and Escape declines it. Success means arriving at scene 0, the game screen,
// not just leaving the intro.
bool Player::SkipIntro(bool help) {
    for (int round = 0; round < 20 && state_.scene == 14; ++round) {
        // Skip, then the question whether the tribe wants help.
        session_.Click(696, 558);
        Play(45);
        // The click alone may have ended the intro; stopping here keeps the answer key from going
        // to the next screen.
        if (state_.scene != 14) break;
        if (help)
            session_.Key(13, 13);
        else
            session_.Key(27, 27);
        Play(45);
    }
    return state_.scene == 0;
}

// Looks for a spot where a press takes hold of the ground, trying rings around the given point in
// 16 directions, 8 pixels further out each time up to 192. The nearest ring wins, and the point is
// only changed on success.
bool Player::FreeGroundPoint(int* sx, int* sy) const {
    // A spot is refused near the edge of the view, in the graveyard, on an open popup's button or
    // close to a villager, because a press there would do something other than drag the view.
    auto free = [&](int x, int y) {
        if (x < kViewLeft + 8 || x > kViewRight - 8 || y < kViewTop + 8 || y > kViewBottom - 8) return false;
        const int wx = x + state_.cameraX, wy = y + state_.cameraY;
        if (wx >= kGraveLeft && wx <= kGraveRight && wy >= kGraveTop && wy <= kGraveBottom) return false;
        const hl_driver::Rect& ok = state_.dialog.ok;
        if (!ok.Empty() && x >= ok.x - 6 && x <= ok.x + ok.w + 6 && y >= ok.y - 6 && y <= ok.y + ok.h + 6)
            return false;
        for (const VillagerState& v : state_.villagers) {
            const int left = v.x - state_.cameraX - 16, top = v.y - state_.cameraY - 30;
            const int right = v.x - state_.cameraX + 40 * v.scale / 100 + 16;
            const int bottom = v.y - state_.cameraY + 65 * v.scale / 100 + 16;
            if (x >= left && x <= right && y >= top && y <= bottom) return false;
        }
        return true;
    };
    const int x0 = *sx, y0 = *sy;
    for (int r = 0; r < 200; r += 8)
        for (int k = 0; k < 16; ++k) {
            const double a = k * 3.14159265 / 8;
            const int x = x0 + static_cast<int>(r * std::cos(a)), y = y0 + static_cast<int>(r * std::sin(a));
            if (free(x, y)) {
                *sx = x;
                *sy = y;
                return true;
            }
        }
    return false;
}

bool Player::LookAt(int wx, int wy) {
    for (int iter = 0; iter < 16; ++iter) {
        for (int i = 0; i < 10 && AnswerPopup(); ++i) {
        }
        // The goal is clamped to the camera's range, so a point near the shore counts as reached
        // without being centred: wx 100 asks for -400, gets -205, and appears at screen x 305.
        const int tx = Clamp(wx - kCentreX, kCamMinX, kCamMaxX), ty = Clamp(wy - kCentreY, kCamMinY, kCamMaxY);
        const int dx = tx - state_.cameraX, dy = ty - state_.cameraY;
        if (std::abs(dx) <= 2 && std::abs(dy) <= 2) return true;
        // One drag has to fit inside the view, so a long way is split: 1000 pixels across become
        // 440, 440 and 120. Starting half the distance beyond the centre puts the longest drag
        // between 720 and 280.
        const int cx = Clamp(dx, -440, 440), cy = Clamp(dy, -340, 340);
        // The ground follows the pointer: the view moves by what the pointer
        // moves, the other way.
        int px = kCentreX + cx / 2, py = kCentreY + cy / 2;
        // With no free ground in reach, let some frames pass so that villagers can walk out of the
        // way.
        if (!FreeGroundPoint(&px, &py)) {
            Play(10);
            continue;
        }
        if (!session_.Drag(px, py, px - cx, py - cy, 8)) return false;
        Refresh();
    }
    return false;
}

// Returns false when the middle of the body is within 40 pixels of the view's edge; sx and sy then
// still hold that middle.
bool Player::ScreenPointOf(const VillagerState& v, int* sx, int* sy) const {
    // The villager's body on the screen, as the game picks it: the sprite
    // and a little above; a villager whose feet are lower stands in front.
    struct Box {
        int left, top, right, bottom;
    };
    // At scale 100 a grown villager at screen 300, 200 gets the box from 300, 186 to 340, 265.
    auto box = [&](const VillagerState& o) {
        const int w = 40 * o.scale / 100, h = 65 * o.scale / 100;
        const int left = o.x - state_.cameraX, top = o.y - state_.cameraY - (o.IsChild() ? 18 : 14);
        return Box{left, top, left + w, o.y - state_.cameraY + h};
    };
    const Box me = box(v);
    auto inView = [](int x, int y) {
        return x >= kViewLeft + 40 && x <= kViewRight - 40 && y >= kViewTop + 40 && y <= kViewBottom - 40;
    };
    *sx = (me.left + me.right) / 2;
    *sy = (me.top + me.bottom) / 2;
    if (!inView(*sx, *sy)) return false;
    // A point of its own body that nobody in front covers, the middle first;
    // the hand moves it a few pixels on, so keep clear of the edges.
    for (int dy = 0; dy <= (me.bottom - me.top) / 2 - 3; dy += 3)
        for (int dx = 0; dx <= (me.right - me.left) / 2 - 3; dx += 3)
            for (int sign = 0; sign < 4; ++sign) {
                // The two bits of sign mirror the offset to the left and upward, so each distance
                // is tried in all four quarters of the body.
                const int x = (me.left + me.right) / 2 + (sign & 1 ? -dx : dx);
                const int y = (me.top + me.bottom) / 2 + (sign & 2 ? -dy : dy);
                bool covered = false;
                for (const VillagerState& o : state_.villagers) {
                    // Skips the villager itself and those behind it. Of two with equal feetY, the
                    // higher slot is taken to be in front.
                    if (o.slot == v.slot || o.feetY < v.feetY || (o.feetY == v.feetY && o.slot < v.slot)) continue;
                    const Box b = box(o);
                    if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) covered = true;
                }
                if (!covered) {
                    *sx = x;
                    *sy = y;
                    return true;
                }
            }
    // Fully covered: the middle is offered all the same, and CarryTo checks whom the press really
    // selected.
    return true;
}

// Expects the villager to be already held with the button down. Asks target anew at each step, so
// a moving goal is followed, scrolls until the camera is nearly right, then moves the hand to the
// exact point. Returns true only after a drop within tolerance.
bool Player::HoldAndSteer(int slot, const Target& target, int tolerance) {
    for (int i = 0; i < 500; ++i) {
        int dropX = 0, dropY = 0;
        // A target that no longer exists ends the steering; the villager is let go at the centre
        // and the result is false.
        if (!target(&dropX, &dropY)) break;
        const VillagerState* v = state_.Villager(slot);
        if (state_.dialog.kind == "event") {
            // An island event came up under the hand: answer it; the hand
            // lets go meanwhile.
            for (int k = 0; k < 20 && AnswerPopup(); ++k) {
            }
            // Answering popups refreshes state_, so the pointer found before has to be looked up
            // again.
            v = state_.Villager(slot);
            if (!v || !v->held) return false;
        }
        if (!v || !v->held) return false;
        const double k = v->scale / 100.0;
        // Where the hanging villager's drop point is, relative to the camera
        // and the pointer.
        const int offX = static_cast<int>(std::lround(-5 * k)), offY = static_cast<int>(std::lround(36 * k)) + 20;
        // The camera position that puts the drop point at the view's centre. At scale 100 the
        // offsets are -5 and 56, so a drop at 1000, 800 wants the camera at 505, 502.
        const int wantX = Clamp(dropX - kCentreX - offX, kCamMinX, kCamMaxX);
        const int wantY = Clamp(dropY - kCentreY - offY, kCamMinY, kCamMaxY);
        const int ex = wantX - state_.cameraX, ey = wantY - state_.cameraY;
        if (std::abs(ex) < 20 && std::abs(ey) < 20) {
            const int gx = dropX - state_.cameraX - offX, gy = dropY - state_.cameraY - offY;
            session_.Move(Clamp(gx, kGrabLeft, kGrabRight), Clamp(gy, kGrabTop, kGrabBottom));
            session_.Frames(2);
            Refresh();
            v = state_.Villager(slot);
            if (!v || !v->held) return false;
            // The camera stands still now: the drop point is where the hand is.
            Trace("hand at " + std::to_string(gx) + "," + std::to_string(gy) + " feet " + std::to_string(v->feetX) + "," +
                  std::to_string(v->feetY) + " for " + std::to_string(dropX) + "," + std::to_string(dropY));
            // The drop point lies 20 pixels below the feet, the same 20 that offY contains;
            // changing one means changing the other.
            if (std::abs(v->feetX - dropX) <= tolerance && std::abs(v->feetY + 20 - dropY) <= tolerance) {
                session_.Release(Clamp(gx, kGrabLeft, kGrabRight), Clamp(gy, kGrabTop, kGrabBottom));
                session_.Frames(2);
                Refresh();
                Engage(slot, engageFrames);
                v = state_.Villager(slot);
                if (v) Trace("dropped: behavior " + std::to_string(v->behavior) + " \"" + v->label + "\"");
                return true;
            }
            if (i > 480) break;
            continue;
        }
        // The view scrolls toward where the villager hangs: 1 pixel a frame
        // for each 20 pixels from the centre.
        const int vx = Clamp(ex / 5, -13, 13), vy = Clamp(ey / 5, -10, 8);
        // An error of 50 gives a speed of 10, which is 200 pixels off centre and covers 20 pixels
        // in the two frames. The speed limits keep the hand between 240 and 760 across and 42 and
        // 402 down, inside the margins for a carried villager.
        session_.Move(kCentreX + vx * 20, kCentreY + vy * 20);
        session_.Frames(2);
        Refresh();
    }
    // Out of steps: let go where it hangs.
    session_.Release(kCentreX, kCentreY);
    session_.Frames(2);
    Refresh();
    return false;
}

bool Player::Carry(int slot, int dropX, int dropY) {
    return CarryTo(slot, [=](int* x, int* y) {
        *x = dropX;
        *y = dropY;
        return true;
    }, 3);
}

// Each of the six attempts starts from a fresh look at the villager, since it may have walked,
// been covered or died. Scrolling it into view uses up an attempt as well.
bool Player::CarryTo(int slot, const Target& target, int tolerance) {
    for (int attempt = 0; attempt < 6; ++attempt) {
        for (int i = 0; i < 20 && AnswerPopup(); ++i) {
        }
        const VillagerState* v = state_.Villager(slot);
        if (!v || v->health <= 0) return false;
        int sx, sy;
        const bool inView = ScreenPointOf(*v, &sx, &sy);
        Trace("carry " + std::to_string(slot) + " attempt " + std::to_string(attempt) + " at screen " +
              std::to_string(sx) + "," + std::to_string(sy) + " camera " + std::to_string(state_.cameraX) + "," +
              std::to_string(state_.cameraY));
        if (!inView) {
            LookAt(v->feetX, v->feetY - 30);
            continue;
        }
        session_.Press(sx, sy);
        session_.Frames(1);
        Refresh();
        // Someone else was under the pointer. Let go and wait a little, so that the two can move
        // apart before the next try.
        if (state_.selected != slot) {
            Trace("picked " + std::to_string(state_.selected) + " instead");
            session_.Release(sx, sy);
            Play(6);
            continue;
        }
        // A short move with the button down asks for the lift; the held flag then tells whether it
        // came about.
        session_.Move(sx + 7, sy + 7);
        session_.Frames(2);
        Refresh();
        v = state_.Villager(slot);
        if (!v || !v->held) {
            session_.Release(sx + 7, sy + 7);
            Play(6);
            continue;
        }
        if (HoldAndSteer(slot, target, tolerance)) return true;
    }
    return false;
}

bool Player::DropOnHotspot(int slot, int hotspot) {
    int x = 0, y = 0;
    // Some places are made during the game on an object of the island: the
    // first fruit tree, and the herbs that a faction's research makes grow.
    struct Grown {
        int hotspot, object;
    };
    // Used only when the map has no cell for the hotspot itself: 24 then falls back to the place
    // of object 22.
    static constexpr Grown kGrown[] = {{24, 22}, {30, 43}, {31, 44}};
    bool found = island_.PlaceOf(hotspot, &x, &y);
    for (const Grown& g : kGrown)
        if (!found && g.hotspot == hotspot) found = island_.PlaceOf(g.object, &x, &y, true);
    if (!found) return false;
    return Carry(slot, x, y + 10);
}

bool Player::DropOnItem(int slot, int itemX, int itemY) { return Carry(slot, itemX, itemY); }

bool Player::DropOnVillager(int slot, int other) {
    const VillagerState* o = state_.Villager(other);
    if (!o || o->health <= 0) return false;
    // The middle of the other's body, where the game looks for a villager
    // under the drop point, followed as it walks.
    return CarryTo(slot, [this, other](int* x, int* y) {
        // Looked up by slot on each call, because every Refresh replaces the villagers. The
        // tolerance of 8, against 3 for a fixed point, allows for the other one walking on.
        const VillagerState* o = state_.Villager(other);
        if (!o || o->health <= 0) return false;
        *x = o->x + 20 * o->scale / 100;
        *y = o->y + 40 * o->scale / 100;
        return true;
    }, 8);
}

// Counted in session frames: engaged at frame 1000 for 300, a villager is busy through frame 1299.
// A later call replaces the earlier end, even with a sooner one.
void Player::Engage(int slot, int frames) { engagedUntil_[slot] = session_.Frame() + frames; }

bool Player::IsEngaged(int slot) const {
    auto it = engagedUntil_.find(slot);
    return it != engagedUntil_.end() && it->second > session_.Frame();
}

// Negative seconds set the clock back. The frames played afterwards refresh the state, so whatever
// happened during the jump reaches the record.
bool Player::JumpClock(int64_t seconds) {
    Note((seconds >= 0 ? "time away: " : "clock set back: ") + std::to_string(seconds) + " s");
    session_.Jump(seconds);
    return Play(90);
}

}  // namespace player
