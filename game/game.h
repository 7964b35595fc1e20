#pragma once
// The game's one game object: its identity, the saved-game block of the
// player's game, the settings record, and the run-time fields the screens
// share. It knows in which order the state objects write their regions into
// the block and read them back, how the five player slots are scanned, which
// game is continued and what a new game resets.
#include <cstdint>

#include "engine/game.h"
#include "game/game_settings.h"
#include "game/new_game_steps.h"
#include "game/region_stub.h"
#include "game/saved_game_block.h"

class CGame : public ruaGame {
public:
    static constexpr int kSettingsSlot = 0;
    static constexpr int kFirstPlayerSlot = 1;
    static constexpr int kLastPlayerSlot = 5;
    // SaveAll writes a second copy of the player's game this many slots on.
    static constexpr int kCopySlotOffset = 20;
    static constexpr uint32_t kAutosaveSeconds = 600;
    static constexpr uint32_t kFirstIslandEventSeconds = 900;

    // The regions whose owners come later; a stand-in keeps each one's bytes.
    enum RegionOwner { eOwner_Awards, eOwner_Collections, eOwner_Puzzles, eOwner_Tips, eOwner_Villagers,
                       eOwner_Roster, eOwner_Count };

    // The game object, created on first use.
    static CGame* GetInstance();
    static void Create();
    // Deletes the game object; does nothing when there is none.
    static void Destroy();

    const char* GetWindowTitle() override;
    const char* GetSaveName() override;
    int GetWidth() override { return 800; }
    int GetHeight() override { return 600; }
    int GetDepth() override { return 32; }
    int GetSceneState() override { return sceneState_; }
    bool IsWindowed() override { return settings_.fullScreen == 0; }
    // Slot 0: the settings record; 1 and up: a player's game.
    bool Load(int slot) override;
    // While player saves are held, every slot but the settings is refused
    // (false, nothing written).
    bool Save(int slot) override;
    // Held while the game in memory is partly reset (between the start of the
    // world's loading and the slot scan that loads the game again), so neither
    // an autosave nor a quit can overwrite a player's progress with it.
    void HoldPlayerSaves(bool hold) { playerSavesHeld_ = hold; }
    bool ArePlayerSavesHeld() const { return playerSavesHeld_; }

    // The settings, then the current player's game and its second copy; true
    // when the settings and the game were written.
    bool SaveAll();
    // Every 600 seconds of wall clock: SaveAll.
    void AutosaveTick();
    void DeleteSlot(int slot);
    // Reads the settings (or writes fresh ones), learns every slot's name and
    // whether it loads, then settles on the game to continue.
    void RefreshSlots();
    // True when no game was found to continue (a fresh game with no player).
    bool LoadCurrentOrNew();
    void NewGame();
    bool StartOverKeepingPlayer();
    void SetDefaultOptions();
    void SetDefaultSettings();
    // Whole hours since the statistics' start time.
    uint32_t GetHoursPlayed();
    // Asked by the island-event scheduler; always 0.
    int ReturnZero() const { return 0; }
    void SetSceneState(int state) { sceneState_ = state; }

    CSavedGameBlock& GetBlock() { return block_; }
    CGameSettings& GetSettings() { return settings_; }
    CGameOptions& GetOptions() { return block_.options; }
    const char* GetPlayerName() const { return block_.GetPlayerName(); }
    void SetPlayerName(const char* name) { block_.SetPlayerName(name); }

    // The options the sound bank and music player read.
    float GetSoundVolume() const { return block_.options.soundVolume; }
    void SetSoundVolume(float v) { block_.options.soundVolume = v; }
    float GetMusicVolume() const { return block_.options.musicVolume; }
    void SetMusicVolume(float v) { block_.options.musicVolume = v; }
    float GetVoiceVolume() const { return block_.options.voiceVolume; }
    void SetVoiceVolume(float v) { block_.options.voiceVolume = v; }
    // Song 0 is the menu song; false outside 0-4.
    bool IsSongEnabled(int song) const;
    void SetSongEnabled(int song, bool enabled);
    int GetDifficulty() const { return block_.options.difficulty; }
    int GetSpeedSetting() const { return block_.options.speedSetting; }
    void SetSpeedSetting(int setting) { block_.options.speedSetting = setting; }

    // Run-time fields.
    int GetClothesChooserRequest() const { return clothesChooserRequest_; }
    void SetClothesChooserRequest(int slot) { clothesChooserRequest_ = slot; }
    int GetClothesConfirmRequest() const { return clothesConfirmRequest_; }
    void SetClothesConfirmRequest(int slot) { clothesConfirmRequest_ = slot; }
    uint8_t GetBulkStepFlag() const { return bulkStepFlag_; }
    void SetBulkStepFlag(uint8_t flag) { bulkStepFlag_ = flag; }
    int GetSelectedVillager() const { return selectedVillager_; }
    void SetSelectedVillager(int slot) { selectedVillager_ = slot; }
    int GetPreviousSelection() const { return previousSelection_; }
    void SetPreviousSelection(int slot) { previousSelection_ = slot; }
    uint32_t GetReplanDeadline() const { return replanDeadline_; }
    void SetReplanDeadline(uint32_t t) { replanDeadline_ = t; }
    uint32_t GetNextAutosaveTime() const { return nextAutosaveTime_; }

    // The owners install themselves here; nullptr puts the stand-in back.
    void SetRegionOwner(RegionOwner which, CSavedRegion* owner);
    CSavedRegion& GetRegionOwner(RegionOwner which) { return *owners_[which]; }
    void SetNewGameWorld(CNewGameWorld* world) { world_ = world ? world : &defaultWorld_; }
    void SetNewGameVillage(CNewGameVillage* village) { village_ = village ? village : &defaultVillage_; }
    void SetFrontEnd(CGameFrontEnd* frontEnd) { frontEnd_ = frontEnd ? frontEnd : &defaultFrontEnd_; }

private:
    CGame();
    ~CGame() override;

    bool LoadSettings();
    bool LoadGame(int slot);
    bool SaveGame(int slot);
    bool LoadRegion(CSavedRegion& owner, const SavedGameLayout::Region& r);
    void SaveRegion(CSavedRegion& owner, const SavedGameLayout::Region& r);

    CSavedGameBlock block_;
    CGameSettings settings_;

    int32_t clothesChooserRequest_ = -1;
    int32_t clothesConfirmRequest_ = -1;
    uint8_t bulkStepFlag_ = 0;
    int32_t sceneState_ = 2;
    int32_t selectedVillager_ = -1;
    int32_t previousSelection_ = -1;
    uint32_t replanDeadline_ = 0;
    uint32_t nextAutosaveTime_ = 0;
    bool playerSavesHeld_ = false;

    CRegionStandIn standIns_[eOwner_Count] = {
        CRegionStandIn(SavedGameLayout::kAwards.size),   CRegionStandIn(SavedGameLayout::kCollections.size),
        CRegionStandIn(SavedGameLayout::kPuzzles.size),  CRegionStandIn(SavedGameLayout::kTips.size),
        CRegionStandIn(SavedGameLayout::kVillagers.size), CRegionStandIn(SavedGameLayout::kRoster.size)};
    CSavedRegion* owners_[eOwner_Count] = {};
    CNewGameWorld defaultWorld_;
    CNewGameVillage defaultVillage_;
    CGameFrontEnd defaultFrontEnd_;
    CNewGameWorld* world_ = &defaultWorld_;
    CNewGameVillage* village_ = &defaultVillage_;
    CGameFrontEnd* frontEnd_ = &defaultFrontEnd_;
};
