/*
 * Drives the real game from a list of watch commands and writes its state as plain text.
 * ParseWatch() turns lines into commands, and GameWatch tests the pending ones on every frame it
 * is given, posting input to the headless host or changing the game's singletons directly. The
 * dump functions read those same singletons and print keyed lines between a bracketed heading and
 * [end]. RunGameFrom() wraps a whole run: it sets the paths, installs the hooks, plays the game
 * and then dumps the settings file left on disk.
 */
#include "tests/driver/game_driver.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/game_app.h"
#include "app/install_game.h"
#include "app/run.h"
#include "engine/scene.h"
#include "game/camera.h"
#include "game/food_store.h"
#include "game/game.h"
#include "game/research_levels.h"
#include "game/statistics.h"
#include "game/tech_points.h"
#include "platform/gfx/png_writer.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/window/headless_window.h"
#include "sim/progress/awards.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/alchemy_lab_puzzle.h"
#include "sim/puzzles/alchemy_table.h"
#include "sim/puzzles/aromatherapy_puzzle.h"
#include "sim/puzzles/baths_puzzle.h"
#include "sim/puzzles/beehive_puzzle.h"
#include "sim/puzzles/building_plans.h"
#include "sim/puzzles/clutter_puzzle.h"
#include "sim/puzzles/door_keys_puzzle.h"
#include "sim/puzzles/fire_puzzle.h"
#include "sim/puzzles/potion_brewing.h"
#include "sim/puzzles/huts_puzzle.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/puzzles/princess_statue_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/puzzles/rain_lift_puzzle.h"
#include "sim/puzzles/sharks_puzzle.h"
#include "sim/puzzles/sun_disk_puzzle.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/birds.h"
#include "sim/world/sharks.h"
#include "sim/world/weather.h"
#include "tests/driver/player_view.h"

namespace hl_driver {

namespace {

constexpr const char* kSettingsFileName = "Hamletta - The Undervale0.rua";

void DumpSettings(std::ostream& out, const char* prefix, const CGameSettings& s) {
    out << prefix << "current_slot " << s.currentSlot << "\n";
    out << prefix << "previous_slot " << s.previousSlot << "\n";
    // The int() casts matter for byte-sized fields, which a stream would otherwise print as raw
    // characters instead of numbers.
    out << prefix << "reserved " << int(s.reserved) << "\n";
    out << prefix << "full_screen " << int(s.fullScreen) << "\n";
    // Slots are numbered from 1, so the loop includes kSlotCount itself.
    for (int slot = 1; slot <= CGameSettings::kSlotCount; ++slot) {
        out << prefix << "slot" << slot << ".name " << s.GetSlotName(slot) << "\n";
        out << prefix << "slot" << slot << ".used " << (s.IsSlotUsed(slot) ? 1 : 0) << "\n";
    }
    out << prefix << "version " << s.version << "\n";
    out << prefix << "new_game_flag " << int(s.newGameFlag) << "\n";
    out << prefix << "creation_time " << s.creationTime << "\n";
    out << prefix << "creation_time2 " << s.creationTime2 << "\n";
}

// The cast is unchecked, so the registered ruaGame has to be a CGame. A null pointer stays null,
// and callers test for that.
CGame* LiveGame() { return static_cast<CGame*>(ruaGame::Get()); }

// The island's creatures: how many birds are about (and in the air), and
// where each shark swims.
void DumpCreatures(std::ostream& out) {
    const CBirds& birds = CBirds::GetInstance();
    int flying = 0;
    // Each bird adds 0 or 1. The active test comes first so that an inactive bird whose state
    // still says flying is not counted.
    for (int i = 0; i < CBirds::kBirds; ++i)
        flying += birds.GetBird(i).active && birds.GetBird(i).state == CBirds::eState_Flying;
    out << "birds " << birds.CountActive() << " flying " << flying << "\nsharks";
    // Inactive sharks are left out without a placeholder, so the place of a position on the line
    // does not give the shark's index.
    for (int i = 0; i < CSharks::kSharks; ++i)
        if (const CSharks::Shark& s = CSharks::GetInstance().GetShark(i); s.active)
            out << " " << s.position.x << "," << s.position.y;
    out << "\n";
}

}  // namespace

// Reads lines of the form "trigger when action arguments", for example "frame 30 click 400 300",
// which becomes trigger Frame, when 30, a 400 and b 300. Blank lines and lines holding only a
// comment are skipped. Parsing stops at the first bad line and copies it to error; commands from
// earlier lines are already in out by then. Words left over after the arguments are not looked at.
bool ParseWatch(const std::vector<std::string>& lines, std::vector<WatchCommand>* out, std::string* error) {
    for (const std::string& raw : lines) {
        // Without a '#', find() returns npos and substr() keeps the whole line.
        std::istringstream in(raw.substr(0, raw.find('#')));
        std::string trigger;
        if (!(in >> trigger)) continue;
        WatchCommand c;
        // The untouched line is kept, comment included, so that Unfired() can show it as it was
        // written.
        c.text = raw;
        bool ok = true;
        if (trigger == "scene")
            c.trigger = WatchCommand::Trigger::Scene;
        else if (trigger == "stage")
            c.trigger = WatchCommand::Trigger::Stage;
        else if (trigger == "frame")
            c.trigger = WatchCommand::Trigger::Frame;
        else
            ok = false;
        ok = ok && (in >> c.when >> c.action);
        if (ok && c.action == "shot") {
            // A bare file name: screenshots stay inside their folder.
            ok = (in >> c.name) && c.name.find('/') == std::string::npos && c.name != "." && c.name != "..";
        } else if (ok && c.action == "key") {
            ok = (in >> c.a) && c.a > 0 && c.a < 256;
            // The character after the key is an optional decimal code, and 0 stands for none.
            if (ok && !(in >> c.b)) c.b = 0;
        } else if (ok && (c.action == "keydown" || c.action == "keyup")) {
            ok = (in >> c.a) && c.a > 0 && c.a < 256;
        } else if (ok && c.action == "click") {
            ok = static_cast<bool>(in >> c.a >> c.b);
        } else if (ok && (c.action == "press" || c.action == "move" || c.action == "release")) {
            ok = static_cast<bool>(in >> c.a >> c.b);
        } else if (ok && c.action == "drag") {
            ok = static_cast<bool>(in >> c.a >> c.b >> c.c >> c.d);
        } else if (ok && c.action == "jump") {
            ok = static_cast<bool>(in >> c.a);
        } else if (ok && (c.action == "points" || c.action == "food")) {
            ok = (in >> c.a) && c.a >= 0;
        } else if (ok && (c.action == "focus" || c.action == "enter")) {
            ok = static_cast<bool>(in >> c.a);
        } else if (ok && c.action == "start") {
            ok = (in >> c.a >> c.b) && c.a >= 0 && c.a < CVillagerManager::kSlots;
            // d records whether the optional third number was given, because 0 is a valid value
            // for it. "start 3 12" leaves d at 0, while "start 3 12 0" sets it to 1, and OnFrame()
            // then builds different behavior arguments.
            c.d = ok && (in >> c.c) ? 1 : 0;
        } else if (ok && c.action == "job") {
            ok = (in >> c.a >> c.b) && c.a >= 0 && c.a < CVillagerManager::kSlots && c.b >= 0;
        } else if (ok) {
            // These actions take no arguments. The same test refuses any action name that no
            // branch above has matched.
            ok = c.action == "dump" || c.action == "close" || c.action == "event";
        }
        if (!ok) {
            if (error) *error = raw;
            return false;
        }
        out->push_back(c);
    }
    return true;
}

// out is kept by reference, so the caller's stream has to outlive the watch. An empty folder
// becomes ".", which keeps the path built for a shot relative to the current folder instead of the
// file system root.
GameWatch::GameWatch(std::vector<WatchCommand> commands, std::string shotFolder, std::ostream& out)
    : commands_(std::move(commands)), shotFolder_(shotFolder.empty() ? "." : std::move(shotFolder)), out_(out) {}

// Tests each command that has not fired yet and carries out those that are due, in list order, so
// several can act in one frame. The game and the application may both be missing early in a run; a
// scene or stage trigger then simply waits. Later commands in the list see changes made by earlier
// ones: after an "enter", a scene trigger further down is tested against the new scene state in
// the same call.
void GameWatch::OnFrame(const plat::Surface16& screen, int frame) {
    CGame* game = LiveGame();
    CGameApp* app = CGameApp::GetCurrent();
    plat::HeadlessHost& host = plat::HeadlessHost::Get();
    uint32_t now = plat::GetClock().Millis();
    for (WatchCommand& c : commands_) {
        if (c.fired) continue;
        bool due = false;
        switch (c.trigger) {
        // Scene and stage must be equal to the wanted value at the moment of a frame, so a value
        // passed through between two frames is missed. The frame trigger uses >= instead and still
        // fires if its exact number was skipped.
        case WatchCommand::Trigger::Scene: due = game && game->GetSceneState() == c.when; break;
        case WatchCommand::Trigger::Stage: due = app && app->GetLoadingStage() == c.when; break;
        case WatchCommand::Trigger::Frame: due = frame >= c.when; break;
        }
        if (!due) continue;
        // Marked before the action runs, so a command is spent even when it achieves nothing, such
        // as a start on an empty slot or a shot that could not be written. Unfired() will not
        // report it.
        c.fired = true;
        // Input goes in now: the same frame's message pump delivers it.
        if (c.action == "shot") {
            std::string path = shotFolder_ + "/" + c.name + ".png";
            if (plat::WritePng(screen, path) == 0) out_ << "shot " << path << " frame " << frame << "\n";
        } else if (c.action == "dump") {
            DumpState(out_, frame);
        } else if (c.action == "close") {
            host.CloseAt(now);
        } else if (c.action == "key") {
            host.TypeKeyAt(now, c.a, c.b);
        } else if (c.action == "keydown" || c.action == "keyup") {
            host.PostAt(now, plat::WindowEvent::Of(c.action == "keydown" ? plat::WindowEventType::KeyDown
                                                                         : plat::WindowEventType::KeyUp,
                                                   0, 0, c.a));
        } else if (c.action == "click") {
            // All three events carry the same time and are posted in the order of a real click,
            // with the pointer moved to the spot before the button goes down.
            host.MoveAt(now, c.a, c.b);
            host.PressAt(now, c.a, c.b);
            host.ReleaseAt(now, c.a, c.b);
        } else if (c.action == "press") {
            host.PressAt(now, c.a, c.b);
        } else if (c.action == "move") {
            host.MoveAt(now, c.a, c.b);
        } else if (c.action == "release") {
            host.ReleaseAt(now, c.a, c.b);
        } else if (c.action == "drag") {
            // Small steps, so the game sees a drag start and follow the pointer.
            constexpr int kSteps = 10;
            constexpr uint32_t kStepMs = 33;
            host.MoveAt(now, c.a, c.b);
            host.PressAt(now, c.a, c.b);
            // Multiplying before dividing makes the last step land exactly on the target. A drag
            // from x 100 to x 205 moves to 110, 121, 131 and so on, reaching 205 at step 10, 330
            // ms after the press. The release follows at 363 ms, one step later, so the final move
            // is not stamped with the same time.
            for (int i = 1; i <= kSteps; ++i)
                host.MoveAt(now + kStepMs * i, c.a + (c.c - c.a) * i / kSteps, c.b + (c.d - c.b) * i / kSteps);
            host.ReleaseAt(now + kStepMs * (kSteps + 1), c.c, c.d);
        } else if (c.action == "jump") {
            // Only a virtual clock can be set; with another kind the cast gives null and the jump
            // does nothing. The number is added to the wall clock's seconds, and a negative one
            // moves it back.
            if (auto* clock = dynamic_cast<plat::VirtualClock*>(&plat::GetClock()))
                clock->SetWallSeconds(clock->WallSeconds() + c.a);
        } else if (c.action == "focus") {
            host.FocusAt(now, c.a != 0);
        } else if (c.action == "event") {
            ForceIslandEventNow();
        } else if (c.action == "points") {
            // A harness shortcut to the tech points a long game would earn.
            CTechPoints& points = CTechPoints::GetInstance();
            // The command names the total wanted, but Adjust() is given a difference: with 120
            // points in hand, "points 500" asks for +380, and "points 100" asks for -20. Food is
            // handled the same way.
            points.Adjust(c.a - points.GetTotal());
        } else if (c.action == "food") {
            CFoodStore& food = CFoodStore::GetInstance();
            food.Adjust(c.a - food.GetTotal());
        } else if (c.action == "enter") {
            if (game && app) {
                // The old screen is looked up through the current scene state, so it has to be
                // deactivated before SetSceneState() changes that state. Afterwards the same
                // lookup would ask for the new scene's screen.
                if (ruaScene* screen = app->GetScreen(game->GetSceneState())) screen->SetActive(false);
                game->SetSceneState(c.a);
            }
        } else if (c.action == "start") {
            // As a drop on a work place would: the old plan goes first.
            CVillagerManager& village = CVillagerManager::GetInstance();
            // ParseWatch() checked only that the slot number is in range. Whether a villager
            // occupies the slot can be known only now, and an empty slot is passed over.
            if (village.IsSlotInUse(c.a)) {
                CVillager* v = village.GetVillager(c.a);
                v->ClearActions();
                v->StartBehavior(c.b, c.d ? CBehaviorArgs(c.c) : CBehaviorArgs());
            }
        } else if (c.action == "job") {
            CVillagerManager& village = CVillagerManager::GetInstance();
            if (village.IsSlotInUse(c.a)) village.GetVillager(c.a)->GetPhysiology().SetJob(c.b);
        }
    }
}

// Returns the original lines, in list order, of the commands whose trigger has not come up so far.
// It is meaningful as a final check only after the last frame.
std::vector<std::string> GameWatch::Unfired() const {
    std::vector<std::string> lines;
    for (const WatchCommand& c : commands_)
        if (!c.fired) lines.push_back(c.text);
    return lines;
}

// Writes one [state] block. The scene, settings and player lines need a live game, so without one
// the block is cut short, but it still closes with [end] so that a reader can find where it stops.
// The loading stage line is left out when there is no current application. The helpers called near
// the end add their own lines inside the same block.
void DumpState(std::ostream& out, int frame) {
    out << "[state]\n";
    out << "frame " << frame << "\n";
    CGame* game = LiveGame();
    if (!game) {
        out << "game none\n[end]\n";
        return;
    }
    out << "scene " << game->GetSceneState() << "\n";
    if (CGameApp* app = CGameApp::GetCurrent()) out << "loading_stage " << app->GetLoadingStage() << "\n";
    out << "player_name " << game->GetPlayerName() << "\n";
    out << "food " << CFoodStore::GetInstance().GetTotal() << "\n";
    out << "tech_points " << CTechPoints::GetInstance().GetTotal() << "\n";
    out << "research";
    // The first value follows a space and the rest follow commas, giving a line such as "research
    // 1,2,1". The lists further down use the same pattern.
    for (int area = 0; area < CResearchLevels::kAreaCount; ++area)
        out << (area ? "," : " ") << CResearchLevels::GetInstance().GetLevel(area);
    out << "\n";
    out << "start_time " << CStatistics::GetInstance().GetStartTime() << "\n";
    out << "game_clock " << game->GetElapsedSeconds() << "\n";
    out << "island_events next " << game->GetBlock().nextIslandEventTime << " count "
        << CStatistics::GetInstance().GetNumberEvents() << "\n";
    out << "weather kind " << CWeather::GetInstance().GetKind() << " wetness " << CWeather::GetInstance().GetWetness()
        << "\n";
    ruaPoint camera = CCamera::GetInstance().GetPosition();
    out << "view speed " << game->GetSpeedSetting() << " camera " << camera.x << "," << camera.y << " selected "
        << game->GetSelectedVillager() << "\n";
    DumpSettings(out, "settings.", game->GetSettings());
    DumpProgress(out);
    DumpCreatures(out);
    DumpVillagers(out);
    DumpPlayerView(out);
    out << "[end]\n";
}

// The puzzle counters by id, the awards earned and the tutorial's step.
void DumpProgress(std::ostream& out) {
    const CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    out << "puzzles";
    // The position in the list is the puzzle id, so ids without progress must be printed too.
    for (int id = 0; id < CPuzzleManager::kPuzzleIds; ++id) out << (id ? "," : " ") << puzzles.GetCount(id);
    out << "\nawards";
    for (int id = 0; id < CAwards::kCount; ++id) out << (id ? "," : " ") << (CAwards::GetInstance().IsAwarded(id) ? 1 : 0);
    out << "\ncurrent_instruction " << CTipManager::GetInstance().GetCurrentInstruction() << "\n";
    DumpPuzzles(out);
}

// One line per puzzle object with a state of its own.
void DumpPuzzles(std::ostream& out) {
    const CFirePuzzle& fire = CFirePuzzle::GetInstance();
    out << "fire burning " << fire.IsBurning() << " left " << fire.GetBurnSecondsLeft() << " wood " << fire.HasWood()
        << " kindling " << fire.HasKindling() << " water " << fire.GetWaterCount() << " total "
        << fire.GetTotalBurnSeconds() << "\n";
    const CBeehivePuzzle& hive = CBeehivePuzzle::GetInstance();
    out << "beehive honey " << hive.GetHoney() << " calmed " << hive.IsCalmed() << " smoking " << hive.IsSmoking()
        << " bees " << hive.AreBeesSwarming() << "\n";
    const CAlchemyLabPuzzle& lab = CAlchemyLabPuzzle::GetInstance();
    out << "alchemy_lab";
    // Each piece is written as state@x,y, for instance "piece0 2@310,145".
    for (int i = 0; i < CAlchemyLabPuzzle::kPieces; ++i)
        out << " piece" << i << " " << lab.GetState(i) << "@" << lab.GetPosition(i).x << "," << lab.GetPosition(i).y;
    const CAlchemyTable& table = CAlchemyTable::GetInstance();
    // The leading newline ends the alchemy_lab line, which the loop above leaves open. Several
    // lines below are closed by the next heading in the same way.
    out << "\nalchemy_table";
    for (int i = 0; i < CAlchemyTable::kPlaces; ++i) out << (i ? "," : " ") << table.GetSlotItem(i);
    const CPotionBrewing& pot = CPotionBrewing::GetInstance();
    // This continues the alchemy_table line with values from two objects: the time left comes from
    // the table, the others from the pot.
    out << " pot " << pot.GetHerbCount() << " potion " << pot.GetPotion() << " left " << table.GetSecondsLeft()
        << " recipes " << pot.GetRecipeCount() << " found " << pot.CountDiscovered() << "\n";
    const CAromatherapyPuzzle& burners = CAromatherapyPuzzle::GetInstance();
    out << "burners";
    // Two flags per burner are printed with nothing between them, herbs first and lit second.
    // "10,11" means that the first burner has herbs but is not lit, and the second has both.
    for (int i = 0; i < CAromatherapyPuzzle::kBurners; ++i)
        out << (i ? "," : " ") << burners.HasHerbs(i) << burners.IsLit(i);
    out << "\nsharks gone " << CSharksPuzzle::GetInstance().AreSharksGone() << "\n";
    const COrchardPuzzle& orchard = COrchardPuzzle::GetInstance();
    const ruaPoint fruit = orchard.GetFruitPosition();
    out << "orchard fruit " << orchard.GetFruitKind() << " at " << fruit.x << "," << fruit.y << " falling "
        << orchard.IsFruitFalling() << " landed " << orchard.HasFruitLanded() << " trees " << orchard.GetTreeCount();
    // The number of trees is read from the puzzle at run time, so the length of this line varies
    // from dump to dump.
    for (int t = 0; t < orchard.GetTreeCount(); ++t)
        out << " tree" << t << " kind " << orchard.GetTree(t).kind << " grown " << orchard.IsTreeGrown(t) << " fruit "
            << orchard.GetFruit(t);
    out << "\n";
    const CHutsPuzzle& huts = CHutsPuzzle::GetInstance();
    for (int h = 0; h < CHutsPuzzle::kHuts; ++h)
        out << "hut " << h << " built " << huts.IsBuilt(h) << " progress " << huts.GetProgressPercent(h) << " stage "
            << huts.GetStage(h) << " visual " << huts.GetHut(h).visualStage << "\n";
    const CBuildingPlans& plans = CBuildingPlans::GetInstance();
    out << "bath repaired " << CBathsPuzzle::GetInstance().IsRepaired() << " plans bath " << plans.HasBathPlans()
        << " statue " << plans.HasStatuePlans() << " opacity " << plans.GetOpacity() << "\n";
    const CPrincessStatuePuzzle& statue = CPrincessStatuePuzzle::GetInstance();
    out << "statue stage " << statue.GetStage() << " progress " << statue.GetProgress() << " at "
        << statue.GetPosition().x << "," << statue.GetPosition().y << " pushers " << statue.GetPusherCount()
        << " seconds_left " << statue.GetSecondsLeft() << "\n";
    const CRosterOfTheDeadPuzzle& roster = CRosterOfTheDeadPuzzle::GetInstance();
    out << "roster uncovered " << roster.IsUncovered() << " bushes " << roster.CountPiecesShown() << "\n";
    const CRuinsDigPuzzle& ruins = CRuinsDigPuzzle::GetInstance();
    // The two scaffold flags are added together, so the line tells how many are shown but not
    // which one.
    out << "ruins dug_out " << ruins.IsDugOut() << " stones " << ruins.CountPiecesShown() << " scaffolds "
        << ruins.IsScaffoldShown(0) + ruins.IsScaffoldShown(1) << "\n";
    const CRainLiftPuzzle& lift = CRainLiftPuzzle::GetInstance();
    out << "lift repaired " << lift.IsRepaired() << " level " << lift.GetLevel() << " previous "
        << lift.GetPreviousLevel() << " rider " << lift.GetRider() << "\n";
    const CDoorKeysPuzzle& keys = CDoorKeysPuzzle::GetInstance();
    out << "door_keys found " << keys.CountKeysFound() << " clam_closed " << keys.IsClamClosed() << " pearl "
        << keys.GetPearlStage();
    for (int k = 0; k < CDoorKeysPuzzle::kKeys; ++k)
        out << " key" << k << " " << keys.GetKey(k).position.x << "," << keys.GetKey(k).position.y << " taken "
            << int(keys.GetKey(k).taken);
    out << "\n";
    const CSunDiskPuzzle& disk = CSunDiskPuzzle::GetInstance();
    out << "sun_disk position " << disk.GetDiskPosition() << " sunbeam " << disk.GetSunbeam() << " ghost "
        << disk.GetGhost() << " beam_on " << disk.IsBeamOn() << "\n";
}

// Writes one line per occupied slot. Empty slots are skipped, but the slot number is printed, so a
// villager can be matched between dumps and with the slot used by the start and job commands.
void DumpVillagers(std::ostream& out) {
    CVillagerManager& village = CVillagerManager::GetInstance();
    for (int slot = 0; slot < CVillagerManager::kSlots; ++slot) {
        if (!village.IsSlotInUse(slot)) continue;
        // The pointer is dereferenced without a null test, relying on the IsSlotInUse() check just
        // above.
        const CVillager& v = *village.GetVillager(slot);
        const CVillagerIdentity& id = v.GetIdentity();
        out << "villager " << slot << " name " << id.GetName() << " sex " << id.GetSex() << " age " << id.GetAge()
            << " pos " << v.GetX() << "," << v.GetY() << " behavior " << v.GetBehavior() << " label \""
            << v.GetBehaviorLabelText() << "\" health " << v.GetPhysiology().GetHealth() << " skills ";
        for (int s = 0; s < kSkillCount; ++s) out << (s ? "," : "") << v.GetSkills().Get(s);
        // Only the first entry of the action list is shown, not the rest of the plan.
        out << " carried " << v.GetCarriedItem() << " action " << v.GetActions().Get(0).type << "\n";
    }
}

// Reads the file back from disk, independently of the settings held in memory. A missing file
// gives an empty buffer, so the block then shows size 0 and no fields. The same happens to the
// fields when the size, header or payload does not fit, while the true size is still printed.
void DumpSettingsFile(std::ostream& out, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    out << "[settings file]\n";
    out << "settings_file.size " << bytes.size() << "\n";
    ruaSaveHeader header;
    CGameSettings settings;
    // The order of these tests matters: the exact size is checked first, so the header read and
    // the offset to the payload stay inside the buffer, and the payload is parsed only once the
    // header has agreed on its length.
    if (bytes.size() == ruaSaveHeader::kSize + CGameSettings::kSize && header.Read(bytes.data()) &&
        header.payloadSize == CGameSettings::kSize &&
        settings.Read(bytes.data() + ruaSaveHeader::kSize, CGameSettings::kSize)) {
        out << "settings_file.start_time " << header.startTime << "\n";
        DumpSettings(out, "settings_file.", settings);
    }
    out << "[end]\n";
}

// Runs the game as if its program were in gameDir and returns its exit status. The path override
// comes first, ahead of the first request for the user folder, and both installs come before
// RunGame(), which returns only when the game has ended. The settings file is dumped after that,
// so it shows what the finished run left behind.
int RunGameFrom(const std::string& gameDir, std::ostream& out, bool editors) {
    // The editors program has a per-user folder of its own name.
    plat::SetExePathOverride(gameDir + (editors ? "/hamletta-editors" : "/hamletta"));
    if (editors) InstallEditors();
    InstallDialogWatch();
    out << "user_folder " << plat::UserFolder() << "\n";
    int status = RunGame();
    out << "exit " << status << "\n";
    // The folder and the file name are joined without a separator, so UserFolder() has to end with
    // one.
    DumpSettingsFile(out, plat::UserFolder() + kSettingsFileName);
    out.flush();
    return status;
}

}  // namespace hl_driver
