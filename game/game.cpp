/*
 * Moves a player's game between the live state objects and one saved block, and decides which slot
 * is played. Compile-time tables turn the region list into separate load, save and reset orders,
 * and every walk over the regions calls the installed owner through one interface. Loading reads a
 * file into the block and hands out its regions; saving collects the regions into the block and
 * writes it. A slot scan loads each game into the live state in turn, so it must end by settling
 * on one game again. The settings record travels separately and stays writable while player saves
 * are held.
 */
#include "game/game.h"

#include <array>
#include <string>
#include <vector>

#include "engine/timing.h"
#include "game/camera.h"
#include "game/food_store.h"
#include "game/game_speed.h"
#include "game/music_player.h"
#include "game/region_stub.h"
#include "game/research_levels.h"
#include "game/sound_settings.h"
#include "game/statistics.h"
#include "game/tech_points.h"
#include "game/text_manager.h"

using namespace SavedGameLayout;

namespace {
// Still null while the constructor runs, so nothing called from there may ask for GetInstance: it
// would start building a second game.
CGame* g_game = nullptr;
constexpr const char* kTitle = "Hamletta - The Undervale";
constexpr const char* kSettingsFile = "rua.ini";

constexpr int kNewPlayerText = 1125;

using Step = uint8_t CGame::RegionEntry::*;

// The owners in the order one of the three steps names them.
constexpr std::array<CGame::RegionOwner, CGame::eOwner_Count> OrderBy(Step step) {
    // Turns the table round: the step becomes the index and the owner the value. The roster's
    // loadStep of 10 puts it in order[10], so it loads last.
    std::array<CGame::RegionOwner, CGame::eOwner_Count> order{};
    for (const CGame::RegionEntry& e : CGame::kRegions) order[e.*step] = e.owner;
    return order;
}

// Each order names every owner once.
constexpr bool IsOrder(Step step) {
    // The table has eOwner_Count entries, so if each step is in range and none repeats, every
    // place is filled. Without this check a duplicate step would leave another place at its zero
    // value, naming the awards twice and skipping an owner.
    bool seen[CGame::eOwner_Count] = {};
    for (const CGame::RegionEntry& e : CGame::kRegions) {
        if (e.*step >= CGame::eOwner_Count || seen[e.*step]) return false;
        seen[e.*step] = true;
    }
    return true;
}
// Each entry lies at its owner's index.
constexpr bool IndexedByOwner() {
    // Loading, saving and SetRegionOwner use an owner's id as its index into kRegions; a row out
    // of place would give an owner another's bytes.
    for (int i = 0; i < CGame::eOwner_Count; ++i)
        if (CGame::kRegions[i].owner != i) return false;
    return true;
}
static_assert(IndexedByOwner());
static_assert(IsOrder(&CGame::RegionEntry::loadStep));
static_assert(IsOrder(&CGame::RegionEntry::saveStep));
static_assert(IsOrder(&CGame::RegionEntry::resetStep));

constexpr auto kLoadOrder = OrderBy(&CGame::RegionEntry::loadStep);
constexpr auto kSaveOrder = OrderBy(&CGame::RegionEntry::saveStep);
constexpr auto kResetOrder = OrderBy(&CGame::RegionEntry::resetStep);

// The world's part of a new game, each step right after the reset it follows.
struct WorldStep {
    CGame::RegionOwner after;
    void (CNewGameWorld::*run)();
};
// Steps that share an owner run in the order listed here: after the awards are reset, the birds
// are reset and then the content map is reloaded.
constexpr WorldStep kWorldSteps[] = {
    {CGame::eOwner_Awards, &CNewGameWorld::ResetBirds},
    {CGame::eOwner_Awards, &CNewGameWorld::ReloadContentMap},
    {CGame::eOwner_Collections, &CNewGameWorld::ResetMapOverlays},
    {CGame::eOwner_Collections, &CNewGameWorld::ClearParticles},
    {CGame::eOwner_GameSpeed, &CNewGameWorld::ClearSharks},
    {CGame::eOwner_GameSpeed, &CNewGameWorld::ClearEmitters},
    {CGame::eOwner_Villagers, &CNewGameWorld::ResetWeather},
    {CGame::eOwner_Villagers, &CNewGameWorld::SetUpScenery},
};

// One of the game's own stores as the owner of its region.
template <class Store>
class StoreRegion : public CSavedRegion {
public:
    // Holds no state of its own: each call goes to the store's single instance, so an adapter can
    // be replaced as owner without touching the store's data.
    void Reset() override { Store::GetInstance().Reset(); }
    bool Load(const uint8_t* region, size_t size) override { return Store::GetInstance().Load(region, size); }
    bool Save(uint8_t* region, size_t size) override { return Store::GetInstance().Save(region, size); }
    size_t RegionSize() const override { return Store::kRegionSize; }
};

// A new game's speed follows the player's speed setting.
class GameSpeedRegion : public CSavedRegion {
public:
    explicit GameSpeedRegion(const CGameOptions& options) : options_(options) {}
    void Reset() override { CGameSpeed::GetInstance().ResetFromSetting(options_.speedSetting); }
    bool Load(const uint8_t* region, size_t size) override { return CGameSpeed::GetInstance().Load(region, size); }
    bool Save(uint8_t* region, size_t size) override { return CGameSpeed::GetInstance().Save(region, size); }
    size_t RegionSize() const override { return CGameSpeed::kRegionSize; }

private:
    // Refers to the options inside the game's block. SetDefaultOptions assigns into that same
    // object, so the reference stays valid and Reset sees the setting as it is at that moment.
    const CGameOptions& options_;
};

// The music player reads the player's song choices and volume from the game.
class GameSoundSettings : public CSoundSettings {
public:
    explicit GameSoundSettings(CGame* game) : game_(game) {}
    bool IsSongEnabled(int songId) override { return game_->IsSongEnabled(songId); }
    float GetMusicVolume() override { return game_->GetMusicVolume(); }

private:
    CGame* game_;
};
GameSoundSettings* g_soundSettings = nullptr;
}  // namespace

// The base constructor seeds the random numbers and starts the game clock.
CGame::CGame() {
    for (const RegionEntry& e : kRegions) defaultOwners_[e.owner] = std::make_unique<CRegionStandIn>(e.region.size);
    defaultOwners_[eOwner_FoodStore] = std::make_unique<StoreRegion<CFoodStore>>();
    defaultOwners_[eOwner_Statistics] = std::make_unique<StoreRegion<CStatistics>>();
    defaultOwners_[eOwner_GameSpeed] = std::make_unique<GameSpeedRegion>(block_.options);
    defaultOwners_[eOwner_ResearchLevels] = std::make_unique<StoreRegion<CResearchLevels>>();
    defaultOwners_[eOwner_TechPoints] = std::make_unique<StoreRegion<CTechPoints>>();
    for (int i = 0; i < eOwner_Count; ++i) owners_[i] = defaultOwners_[i].get();
    sceneState_ = 2;
    CCamera::GetInstance().JumpTo(500, 500);
    selectedVillager_ = -1;
    nextAutosaveTime_ = getTimeSeconds() + kAutosaveSeconds;
    SetDefaultOptions();
    // Reads the settings alone. Player games wait for RefreshSlots, when the owners outside this
    // library can have been installed.
    if (!Load(kSettingsSlot)) SetDefaultSettings();
    g_soundSettings = new GameSoundSettings(this);
    SetSoundSettings(g_soundSettings);
}

CGame::~CGame() {
    // Detached before the delete, so the music side isn't left with a pointer to a freed object
    // that itself points to this game.
    SetSoundSettings(nullptr);
    delete g_soundSettings;
    g_soundSettings = nullptr;
    if (g_game == this) g_game = nullptr;
}

CGame* CGame::GetInstance() {
    if (!g_game) g_game = new CGame();
    return g_game;
}

void CGame::Create() { GetInstance(); }

void CGame::Destroy() {
    delete g_game;
    g_game = nullptr;
}

const char* CGame::GetWindowTitle() { return kTitle; }
const char* CGame::GetSaveName() { return kTitle; }

bool CGame::IsSongEnabled(int song) const {
    return song >= 0 && song < CGameOptions::kSongCount && block_.options.songEnabled[song] != 0;
}

void CGame::SetSongEnabled(int song, bool enabled) {
    if (song >= 0 && song < CGameOptions::kSongCount) block_.options.songEnabled[song] = enabled ? 1 : 0;
}

bool CGame::SetRegionOwner(RegionOwner which, CSavedRegion* owner) {
    if (which < 0 || which >= eOwner_Count) return false;
    if (!owner) owner = defaultOwners_[which].get();
    // Load and Save pass the region's size from the table along with a pointer into the block, so
    // an owner expecting another size is turned away before it can touch a neighbour's bytes.
    if (owner->RegionSize() != kRegions[which].region.size) return false;
    owners_[which] = owner;
    return true;
}

void CGame::SetDefaultOptions() { block_.options = CGameOptions(); }

void CGame::SetDefaultSettings() {
    // Starts from a fresh record and replaces the old one whole, so slot names and used flags set
    // earlier do not survive.
    CGameSettings s;
    s.currentSlot = 0;
    s.previousSlot = 0;
    bool full = getIniInt("FullScreen", 0, kSettingsFile) != 0 || getIniInt("ForceFullScreen", 0, kSettingsFile) != 0;
    s.fullScreen = full ? 1 : 0;
    s.reserved = 1;
    s.newGameFlag = 0;
    s.version = SettingsLayout::kVersion;
    s.creationTime = getTimeSeconds();
    s.creationTime2 = s.creationTime;
    settings_ = s;
}

bool CGame::Load(int slot) {
    if (slot == kSettingsSlot) return LoadSettings();
    if (slot < 0) return false;
    if (LoadGame(slot)) return true;
    // A file that is there but refused is kept before any save can replace
    // it; a player's game then goes on from its second copy, if that loads.
    if (!KeepRefusedSaveFile(slot) || slot < kFirstPlayerSlot || slot > kLastPlayerSlot) return false;
    const std::string path = GetSavePath(slot);
    // Slot 3 has its copy in slot 23. A copy's own number lies outside the player range, so
    // loading one directly never looks for a further copy.
    const int copy = slot + kCopySlotOffset;
    if (LoadGame(copy)) {
        TellOnce(path + " could not be read; continuing from its copy");
        return true;
    }
    KeepRefusedSaveFile(copy);
    TellOnce(path + " could not be read, nor its copy " + GetSavePath(copy) + "; both are kept beside them as .refused");
    return false;
}

bool CGame::Save(int slot) {
    // The settings are dealt with before the hold is tested, which lets them be written while the
    // game in memory is partly reset.
    if (slot == kSettingsSlot) {
        uint8_t record[CGameSettings::kSize];
        if (!settings_.Write(record, sizeof(record))) return false;
        return WriteSaveFile(record, sizeof(record), kSettingsSlot);
    }
    if (slot < 0 || playerSavesHeld_) return false;
    return SaveGame(slot);
}

bool CGame::LoadSettings() {
    uint8_t record[CGameSettings::kSize];
    if (!ReadSaveFile(record, sizeof(record), kSettingsSlot)) return false;
    if (!settings_.Read(record, sizeof(record))) return false;
    // ForceFullScreen wins when both are set. The override changes the record in memory, so the
    // next settings save stores it too.
    if (getIniInt("ForceFullScreen", 0, kSettingsFile) != 0)
        settings_.fullScreen = 1;
    else if (getIniInt("ForceWindowed", 0, kSettingsFile) != 0)
        settings_.fullScreen = 0;
    return true;
}

bool CGame::LoadGame(int slot) {
    // Read into a buffer of its own first, so a missing or unreadable file leaves the block and
    // the live game untouched. Once Assign has run there is no way back to the former game.
    std::vector<uint8_t> temp(CSavedGameBlock::kSize);
    if (!ReadSaveFile(temp.data(), static_cast<uint32_t>(temp.size()), slot)) return false;
    block_.Assign(temp.data(), temp.size());

    // The regions loaded before a refusal stay applied; callers then load
    // another game or start a new one.
    for (RegionOwner owner : kLoadOrder) {
        const Region& r = kRegions[owner].region;
        if (!owners_[owner]->Load(block_.Region(r), r.size)) return false;
    }
    // Tested after the regions are handed out, so a wrong version also returns with the refused
    // game applied.
    if (block_.saveVersion != static_cast<int32_t>(kVersion)) return false;

    // Requests left from the game before name villager slots that may hold someone else now.
    clothesChooserRequest_ = -1;
    clothesConfirmRequest_ = -1;
    return true;
}

bool CGame::SaveGame(int slot) {
    // The block is brought up to date region by region from the live owners, then the block's own
    // fields are added, and the file is written last, from the complete block.
    for (RegionOwner owner : kSaveOrder) {
        const Region& r = kRegions[owner].region;
        owners_[owner]->Save(block_.Region(r), r.size);
    }
    block_.WriteOwnFields();
    return WriteSaveFile(block_.Data(), static_cast<uint32_t>(CSavedGameBlock::kSize), slot);
}

bool CGame::SaveAll() {
    bool ok = Save(kSettingsSlot);
    int current = settings_.currentSlot;
    if (current != 0) {
        // Save stands before ok so that a failed settings write does not skip the player's game.
        // The copy's result is left out of the answer; game 2 goes to slots 2 and 22.
        ok = Save(current) && ok;
        Save(current + kCopySlotOffset);
    }
    return ok;
}

void CGame::AutosaveTick() {
    uint32_t now = getTimeSeconds();
    if (now <= nextAutosaveTime_) return;
    // Set before saving and counted from now, so a failed save waits another 600 seconds instead
    // of being tried on every tick.
    nextAutosaveTime_ = now + kAutosaveSeconds;
    SaveAll();
}

void CGame::DeleteSlot(int slot) { DeleteSaveFile(slot); }

void CGame::RefreshSlots() {
    // Gives the scan a complete game to start from, since each successful load below overwrites
    // the live state.
    NewGame();
    if (!Load(kSettingsSlot)) {
        SetDefaultSettings();
        for (int slot = kFirstPlayerSlot; slot <= kLastPlayerSlot; ++slot)
            settings_.SetSlotName(slot, CTextManager::GetInstance()->GetString(kNewPlayerText));
        Save(kSettingsSlot);
    }
    for (int slot = kFirstPlayerSlot; slot <= kLastPlayerSlot; ++slot) {
        // A game that loads from its second copy counts as used as well. The name must be taken at
        // once, because the next slot's load replaces the block.
        bool loaded = Load(slot);
        // SetSlotName keeps at most 20 characters of a longer name.
        settings_.SetSlotName(slot, loaded ? block_.GetPlayerName() : CTextManager::GetInstance()->GetString(kNewPlayerText));
        settings_.SetSlotUsed(slot, loaded);
    }
    LoadCurrentOrNew();
}

bool CGame::LoadCurrentOrNew() {
    // Tries the current slot first, then the lowest used one, and otherwise leaves a fresh game.
    // With current 4 unreadable and slots 2 and 5 marked used, slot 2 is continued. The used flags
    // must be up to date, as RefreshSlots makes them.
    NewGame();
    settings_.newGameFlag = 0;
    int current = settings_.currentSlot;
    if (current != 0) {
        if (Load(current)) return false;
    }
    for (int slot = kFirstPlayerSlot; slot <= kLastPlayerSlot; ++slot) {
        if (!settings_.IsSlotUsed(slot)) continue;
        // Nothing of the unreadable current game may stay applied under the
        // player's other game.
        if (current != 0) NewGame();
        CCamera::GetInstance().JumpTo(400, 500);
        Load(slot);
        settings_.currentSlot = slot;
        return false;
    }
    NewGame();
    // NewGame keeps the player's options, so a start with no player has to put them back
    // separately.
    SetDefaultOptions();
    settings_.currentSlot = 0;
    settings_.newGameFlag = 1;
    return true;
}

void CGame::NewGame() {
    block_.SetPlayerName("");
    block_.scoreId = 0;

    // The inner loop runs the world's steps between two resets rather than after them all, so
    // later owners are reset with those steps already done.
    for (RegionOwner owner : kResetOrder) {
        owners_[owner]->Reset();
        for (const WorldStep& step : kWorldSteps)
            if (step.after == owner) (world_->*step.run)();
    }
    // Stamped so that this game, once saved, passes the version test in LoadGame.
    block_.saveVersion = static_cast<int32_t>(kVersion);
    CCamera& camera = CCamera::GetInstance();
    camera.Reset();
    camera.JumpTo(850, 500);
    bulkStepFlag_ = 0;
    clothesChooserRequest_ = -1;
    village_->ResetAllSlots();
    block_.ClearReservedRecords();

    uint32_t now = getGameClock();
    // The first island event is due 15 minutes of game clock from now; the three re-arm times
    // start already reached.
    block_.nextIslandEventTime = now + kFirstIslandEventSeconds;
    block_.pathTopRearmTime = now;
    block_.lectureRearmTime = now;
    block_.foodbinRearmTime = now;

    village_->SpawnFounders();

    // Works on the 60 set by the reset above, so it must follow the loop. Difficulty 0 takes 99
    // and ends at 0, not -39; difficulty 2 ends at 360, and its 300 count as food gathered; other
    // values keep 60.
    if (block_.options.difficulty == 0)
        CFoodStore::GetInstance().Adjust(-99);
    else if (block_.options.difficulty == 2)
        CFoodStore::GetInstance().Adjust(300);
}

bool CGame::StartOverKeepingPlayer() {
    CMusicPlayer::GetInstance()->PlaySong(kMenuSong);
    // Copied into a string of its own, because NewGame blanks the name in the block.
    std::string name = block_.GetPlayerName();
    // Corrected before NewGame, whose speed reset reads this setting; otherwise the new game would
    // begin stopped.
    if (block_.options.speedSetting >= CGameSpeed::kStop) block_.options.speedSetting = CGameSpeed::kNormal;
    NewGame();
    block_.SetPlayerName(name.c_str());
    // The current slot is unchanged, so this replaces the old game in both its file and its copy.
    return SaveAll();
}

uint32_t CGame::GetHoursPlayed() {
    uint32_t now = getGameClock();
    // Compared before subtracting because the times are unsigned. Part hours are dropped: 7199
    // seconds give 1.
    uint32_t start = CStatistics::GetInstance().GetStartTime();
    // A start time after the clock (a game saved with a clock that ran ahead)
    // counts as no time played rather than a huge one.
    return now >= start ? (now - start) / 3600 : 0;
}
