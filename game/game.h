#pragma once
// The game's one game object: its identity, the saved-game block of the
// player's game, the settings record, and the run-time fields the screens
// share. It knows in which order the state objects write their regions into
// the block and read them back, how the five player slots are scanned, which
// game is continued and what a new game resets.
#include <cstdint>
#include <memory>

#include "engine/game.h"
#include "game/game_settings.h"
#include "game/new_game_steps.h"
#include "game/saved_game_block.h"
#include "game/saved_region.h"

class CGame : public ruaGame {
public:
    static constexpr int kSettingsSlot = 0;
    static constexpr int kFirstPlayerSlot = 1;
    static constexpr int kLastPlayerSlot = 5;
    // SaveAll writes a second copy of the player's game this many slots on.
    static constexpr int kCopySlotOffset = 20;
    static constexpr uint32_t kAutosaveSeconds = 600;
    static constexpr uint32_t kFirstIslandEventSeconds = 900;

    // The owners of the saved regions, in block order. The five stores of the
    // game object's own library are owners like the others; until an owner
    // above the game installs itself, a stand-in keeps its region's bytes, so
    // a game loaded and saved again keeps every byte.
    enum RegionOwner {
        eOwner_Awards,
        eOwner_Collections,
        eOwner_FoodStore,
        eOwner_Statistics,
        eOwner_GameSpeed,
        eOwner_Roster,
        eOwner_ResearchLevels,
        eOwner_TechPoints,
        eOwner_Tips,
        eOwner_Villagers,
        eOwner_Puzzles,
        eOwner_Count
    };
    // One saved region: its owner, where it lies in the block, and its place
    // (0 first) in the load, save and new-game orders, which differ.
    struct RegionEntry {
        RegionOwner owner;
        SavedGameLayout::Region region;
        uint8_t loadStep;
        uint8_t saveStep;
        uint8_t resetStep;
    };
    // The new game also runs the world's steps after some of the resets.
    static constexpr RegionEntry kRegions[eOwner_Count] = {
        {eOwner_Awards, SavedGameLayout::kAwards, 0, 0, 0},
        {eOwner_Collections, SavedGameLayout::kCollections, 1, 1, 1},
        {eOwner_FoodStore, SavedGameLayout::kFoodStore, 2, 2, 2},
        {eOwner_Statistics, SavedGameLayout::kStatistics, 3, 4, 4},
        {eOwner_GameSpeed, SavedGameLayout::kGameSpeed, 4, 5, 5},
        // Loaded last: the roster refers to villagers already loaded.
        {eOwner_Roster, SavedGameLayout::kRoster, 10, 3, 3},
        {eOwner_ResearchLevels, SavedGameLayout::kResearchLevels, 6, 7, 6},
        {eOwner_TechPoints, SavedGameLayout::kTechPoints, 7, 8, 7},
        {eOwner_Tips, SavedGameLayout::kTips, 8, 9, 8},
        // The village re-plans every villager's actions at the end of its load.
        {eOwner_Villagers, SavedGameLayout::kVillagers, 9, 10, 9},
        {eOwner_Puzzles, SavedGameLayout::kPuzzles, 5, 6, 10},
    };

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
    // Slot 0: the settings record; 1 and up: a player's game. A player's
    // file that is there but refused is kept as "<file>.refused" and the game
    // goes on from its second copy (slot + 20) when that loads; both are told
    // on stderr and in the log.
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
    // The story the story screen plays when it next opens, left by a place
    // of the island that starts one; -1 for none (the story player keeps the
    // one it was given).
    int GetRequestedStorySequence() const { return requestedStorySequence_; }
    void SetRequestedStorySequence(int sequence) { requestedStorySequence_ = sequence; }

    // The application installs the owners at start-up (not owned). False
    // keeps the current owner: an owner whose region size is not the
    // region's, or an id out of range. nullptr puts the default back.
    bool SetRegionOwner(RegionOwner which, CSavedRegion* owner);
    CSavedRegion& GetRegionOwner(RegionOwner which) { return *owners_[which]; }
    void SetNewGameWorld(CNewGameWorld* world) { world_ = world ? world : &defaultWorld_; }
    void SetNewGameVillage(CNewGameVillage* village) { village_ = village ? village : &defaultVillage_; }

private:
    CGame();
    ~CGame() override;

    bool LoadSettings();
    bool LoadGame(int slot);
    bool SaveGame(int slot);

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
    int32_t requestedStorySequence_ = -1;
    bool playerSavesHeld_ = false;

    // The owner of each region when none is installed.
    std::unique_ptr<CSavedRegion> defaultOwners_[eOwner_Count];
    CSavedRegion* owners_[eOwner_Count] = {};
    CNewGameWorld defaultWorld_;
    CNewGameVillage defaultVillage_;
    CNewGameWorld* world_ = &defaultWorld_;
    CNewGameVillage* village_ = &defaultVillage_;
};
