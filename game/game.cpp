#include "game/game.h"

#include <string>
#include <vector>

#include "engine/timing.h"
#include "game/camera.h"
#include "game/food_store.h"
#include "game/game_speed.h"
#include "game/research_levels.h"
#include "game/sound_settings.h"
#include "game/statistics.h"
#include "game/tech_points.h"

using namespace SavedGameLayout;

namespace {
CGame* g_game = nullptr;
constexpr const char* kTitle = "Hamletta - The Undervale";
constexpr const char* kSettingsFile = "rua.ini";

constexpr Region kOwnerRegions[CGame::eOwner_Count] = {kAwards, kCollections, kPuzzles,
                                                       kTips,   kVillagers,   kRoster};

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
    for (int i = 0; i < eOwner_Count; ++i) owners_[i] = &standIns_[i];
    sceneState_ = 2;
    CCamera::GetInstance().JumpTo(500, 500);
    selectedVillager_ = -1;
    nextAutosaveTime_ = getTimeSeconds() + kAutosaveSeconds;
    SetDefaultOptions();
    if (!Load(kSettingsSlot)) SetDefaultSettings();
    g_soundSettings = new GameSoundSettings(this);
    SetSoundSettings(g_soundSettings);
}

CGame::~CGame() {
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

void CGame::SetRegionOwner(RegionOwner which, CSavedRegion* owner) {
    if (which < 0 || which >= eOwner_Count) return;
    owners_[which] = owner ? owner : &standIns_[which];
}

void CGame::SetDefaultOptions() { block_.options = CGameOptions(); }

void CGame::SetDefaultSettings() {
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
    return LoadGame(slot);
}

bool CGame::Save(int slot) {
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
    if (getIniInt("ForceFullScreen", 0, kSettingsFile) != 0)
        settings_.fullScreen = 1;
    else if (getIniInt("ForceWindowed", 0, kSettingsFile) != 0)
        settings_.fullScreen = 0;
    return true;
}

bool CGame::LoadRegion(CSavedRegion& owner, const Region& r) { return owner.Load(block_.Region(r), r.size); }

void CGame::SaveRegion(CSavedRegion& owner, const Region& r) { owner.Save(block_.Region(r), r.size); }

bool CGame::LoadGame(int slot) {
    std::vector<uint8_t> temp(CSavedGameBlock::kSize);
    if (!ReadSaveFile(temp.data(), static_cast<uint32_t>(temp.size()), slot)) return false;
    block_.Assign(temp.data(), temp.size());

    // The regions loaded before a refusal stay applied; callers then load
    // another game or start a new one.
    if (!LoadRegion(*owners_[eOwner_Awards], kAwards)) return false;
    if (!LoadRegion(*owners_[eOwner_Collections], kCollections)) return false;
    if (!CFoodStore::GetInstance().Load(block_.Region(kFoodStore), kFoodStore.size)) return false;
    if (!CStatistics::GetInstance().Load(block_.Region(kStatistics), kStatistics.size)) return false;
    if (!CGameSpeed::GetInstance().Load(block_.Region(kGameSpeed), kGameSpeed.size)) return false;
    if (!LoadRegion(*owners_[eOwner_Puzzles], kPuzzles)) return false;
    if (!CResearchLevels::GetInstance().Load(block_.Region(kResearchLevels), kResearchLevels.size)) return false;
    if (!CTechPoints::GetInstance().Load(block_.Region(kTechPoints), kTechPoints.size)) return false;
    if (!LoadRegion(*owners_[eOwner_Tips], kTips)) return false;
    // The village re-plans every villager's actions at the end of its load.
    if (!LoadRegion(*owners_[eOwner_Villagers], kVillagers)) return false;
    if (!LoadRegion(*owners_[eOwner_Roster], kRoster)) return false;
    if (block_.saveVersion != static_cast<int32_t>(kVersion)) return false;

    clothesChooserRequest_ = -1;
    clothesConfirmRequest_ = -1;
    return true;
}

bool CGame::SaveGame(int slot) {
    SaveRegion(*owners_[eOwner_Awards], kAwards);
    SaveRegion(*owners_[eOwner_Collections], kCollections);
    CFoodStore::GetInstance().Save(block_.Region(kFoodStore), kFoodStore.size);
    SaveRegion(*owners_[eOwner_Roster], kRoster);
    CStatistics::GetInstance().Save(block_.Region(kStatistics), kStatistics.size);
    CGameSpeed::GetInstance().Save(block_.Region(kGameSpeed), kGameSpeed.size);
    SaveRegion(*owners_[eOwner_Puzzles], kPuzzles);
    CResearchLevels::GetInstance().Save(block_.Region(kResearchLevels), kResearchLevels.size);
    CTechPoints::GetInstance().Save(block_.Region(kTechPoints), kTechPoints.size);
    SaveRegion(*owners_[eOwner_Tips], kTips);
    SaveRegion(*owners_[eOwner_Villagers], kVillagers);
    block_.WriteOwnFields();
    return WriteSaveFile(block_.Data(), static_cast<uint32_t>(CSavedGameBlock::kSize), slot);
}

bool CGame::SaveAll() {
    bool ok = Save(kSettingsSlot);
    int current = settings_.currentSlot;
    if (current != 0) {
        ok = Save(current) && ok;
        Save(current + kCopySlotOffset);
    }
    return ok;
}

void CGame::AutosaveTick() {
    uint32_t now = getTimeSeconds();
    if (now <= nextAutosaveTime_) return;
    nextAutosaveTime_ = now + kAutosaveSeconds;
    SaveAll();
}

void CGame::DeleteSlot(int slot) { DeleteSaveFile(slot); }

void CGame::RefreshSlots() {
    NewGame();
    if (!Load(kSettingsSlot)) {
        SetDefaultSettings();
        for (int slot = kFirstPlayerSlot; slot <= kLastPlayerSlot; ++slot)
            settings_.SetSlotName(slot, frontEnd_->GetNewPlayerText());
        Save(kSettingsSlot);
    }
    for (int slot = kFirstPlayerSlot; slot <= kLastPlayerSlot; ++slot) {
        bool loaded = Load(slot);
        // SetSlotName keeps at most 20 characters of a longer name.
        settings_.SetSlotName(slot, loaded ? block_.GetPlayerName() : frontEnd_->GetNewPlayerText());
        settings_.SetSlotUsed(slot, loaded);
    }
    LoadCurrentOrNew();
}

bool CGame::LoadCurrentOrNew() {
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
    SetDefaultOptions();
    settings_.currentSlot = 0;
    settings_.newGameFlag = 1;
    return true;
}

void CGame::NewGame() {
    block_.SetPlayerName("");
    block_.scoreId = 0;

    owners_[eOwner_Awards]->Reset();
    world_->ResetBirds();
    world_->ReloadContentMap();
    owners_[eOwner_Collections]->Reset();
    world_->ResetMapOverlays();
    world_->ClearParticles();
    CFoodStore::GetInstance().Reset();
    owners_[eOwner_Roster]->Reset();
    CStatistics::GetInstance().Reset();
    CGameSpeed::GetInstance().ResetFromSetting(block_.options.speedSetting);
    world_->ClearSharks();
    world_->ClearEmitters();
    CResearchLevels::GetInstance().Reset();
    CTechPoints::GetInstance().Reset();
    owners_[eOwner_Tips]->Reset();
    owners_[eOwner_Villagers]->Reset();
    world_->ResetWeather();
    world_->SetUpScenery();
    owners_[eOwner_Puzzles]->Reset();

    block_.saveVersion = static_cast<int32_t>(kVersion);
    CCamera& camera = CCamera::GetInstance();
    camera.Reset();
    camera.JumpTo(850, 500);
    bulkStepFlag_ = 0;
    clothesChooserRequest_ = -1;
    village_->ResetAllSlots();
    block_.ClearReservedRecords();

    uint32_t now = getGameClock();
    block_.nextIslandEventTime = now + kFirstIslandEventSeconds;
    block_.pathTopRearmTime = now;
    block_.lectureRearmTime = now;
    block_.foodbinRearmTime = now;

    village_->SpawnFounders();

    if (block_.options.difficulty == 0)
        CFoodStore::GetInstance().Adjust(-99);
    else if (block_.options.difficulty == 2)
        CFoodStore::GetInstance().Adjust(300);
}

bool CGame::StartOverKeepingPlayer() {
    frontEnd_->PlayMenuSong();
    std::string name = block_.GetPlayerName();
    if (block_.options.speedSetting >= CGameSpeed::kStop) block_.options.speedSetting = CGameSpeed::kNormal;
    NewGame();
    block_.SetPlayerName(name.c_str());
    return SaveAll();
}

uint32_t CGame::GetHoursPlayed() {
    uint32_t now = getGameClock();
    uint32_t start = CStatistics::GetInstance().GetStartTime();
    // A start time after the clock (a game saved with a clock that ran ahead)
    // counts as no time played rather than a huge one.
    return now >= start ? (now - start) / 3600 : 0;
}
