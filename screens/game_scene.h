#pragma once
// The game screen (scene state 0): the view of the island on which the player
// watches and steers the tribe. It is the only screen that drives the living
// world: every frame its tick runs the villagers, the puzzles, the particles,
// the camera and the weather; every third wall-clock second its slow tick
// runs the music, the population watch, the island events and the tutorial.
// The mouse picks, carries and drops villagers; the frame around the view
// shows the tribe's stores, the selected villager and one status line.
#include <cstdint>

#include "engine/scene.h"
#include "engine/types.h"
#include "game/debug_info.h"
#include "screens/scene_singleton.h"

class CGame;
class CTextManager;
class CVillager;
class ruaButton;
class ruaDisplay;
class ruaImage;
class ruaTextField;

class CGameScene : public ruaScene, public CDebugInfoProvider, public CSceneSingleton<CGameScene> {
public:
    // Control ids of the seven buttons.
    enum Control {
        eControl_Menu = 0,
        eControl_Detail = 1,
        eControl_Tech = 2,
        eControl_Map = 3,
        eControl_Collections = 4,
        eControl_Puzzles = 5,
        eControl_ReplayTutorial = 6,
    };
    // The thirteen text fields, in the order they are made.
    enum Field {
        eField_PopulationCaption,
        eField_Population,
        eField_FoodCaption,
        eField_Food,
        eField_TechCaption,
        eField_TechPoints,
        eField_NameCaption,
        eField_Name,
        eField_RankCaption,
        eField_Rank,
        eField_ActionCaption,
        eField_Action,
        eField_Status,
        eField_Count
    };
    static constexpr int kStoppedSpeed = 999;
    static constexpr int kCursorHotX = 21;
    static constexpr int kCursorHotY = 24;
    static constexpr int kDragThreshold = 5;

    bool OnMouse(int kind, int x, int y) override;
    bool OnKey(int kind, int key, int ch) override;
    bool OnEvent(int kind, int id) override;
    void Draw() override;
    void Tick() override;
    void OnActivated(bool on) override;
    void PrintDebugInfo() override {}

    bool OnMouseDown(int x, int y);
    bool OnMouseMove(int x, int y);
    bool OnMouseUp(int x, int y);
    bool OnKeyDown(int key);
    bool OnChar(int ch);
    void OnClickGround(int wx, int wy);
    void DropVillager();
    bool DropOnHotspot(CVillager& v);
    void DropOnVillager(CVillager& v);
    void ShowObjectStatus(int wx, int wy);
    void ShowDragHint(int wx, int wy);
    void UpdateVillagerPanel();

    // The rank line of the panel for a villager ("Master Farmer").
    const char* GetRankText(const CVillager& v) const;
    // "%dh %02dm" of game seconds scaled by the speed factor.
    static void FormatHoursMinutes(char* out, int size, uint32_t seconds);

    // What the tests and the driver read.
    int GetHeldVillager() const { return held_; }
    bool IsVillagerArmed() const { return villagerArmed_ != 0; }
    bool IsViewDragArmed() const { return viewDragArmed_ != 0; }
    uint32_t GetSlowTickTimer() const { return slowTickTimer_; }
    bool IsReplayButtonShown() const { return replayShown_ != 0; }
    ruaTextField* GetField(int field) const { return fields_[field]; }
    ruaPoint GetGrabPoint() const { return grab_; }

private:
    friend class CSceneSingleton<CGameScene>;
    CGameScene();
    ~CGameScene() override;

    void FindFrameWindow();
    void DrawFrame();
    bool IsStopped() const;
    void SlowTick(uint32_t wall);
    void ScheduleIslandEvent(uint32_t wall);
    void TutorialStep();
    void PollTips();
    void ServeClothesRequests();
    void Leave(int sceneState);
    void DeselectForLeaving();
    bool ChooseDetailVillager();
    void ToggleTime();
    void SetCursor(bool pressed);
    void StartDrag(CVillager& v);
    void ArmTutorialMeasurement();
    bool InTipArea(int x, int y) const;
    CVillager* HeldVillager() const;
    // The free cell nearest the point (see CContentMap::FindFreeSpot).
    static ruaPoint SettlePoint(ruaPoint p, int direction, bool allowDeepWater);

    ruaDisplay* display_ = nullptr;
    CGame* game_ = nullptr;
    CTextManager* textManager_ = nullptr;
    ruaPoint lastMouse_;
    uint32_t slowTickTimer_ = 0;
    ruaPoint tutorialSnapshot_;
    ruaPoint press_;
    int32_t tutorialArmed_ = 0;
    uint8_t villagerArmed_ = 0;
    uint8_t viewDragArmed_ = 0;
    int32_t held_ = -1;
    ruaRect viewRect_;
    ruaRect screenRect_;
    ruaRect tipArea_;
    ruaPoint grab_;
    ruaImage* frameImage_ = nullptr;
    // The clear window of the frame over the world view; empty when the
    // frame covers any of it.
    ruaRect frameWindow_;
    bool frameCoversBorder_ = false;
    ruaImage* pressedCursor_ = nullptr;
    ruaImage* normalCursor_ = nullptr;
    ruaButton* replayButton_ = nullptr;
    ruaTextField* fields_[eField_Count] = {};
    uint8_t replayShown_ = 0;
    // Modal dialogs run during the current press.
    int modalDepth_ = 0;
    mutable char rank_[64] = {};
};
