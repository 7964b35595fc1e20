#pragma once
// The machine in the hidden room behind the door of the three keys (puzzle
// 15). Once the door is open a sunbeam falls into the room over and over:
// it brightens, slowly fades, and after a pause brightens again. The disk
// in the room turns between three positions; when the bright beam (above
// 0.75) meets the disk turned from its middle to position 0, or the beam
// reaches full strength while the disk stands there, a ghostly figure shows
// for two minutes and the puzzle is solved.
#include <cstdint>

#include "engine/types.h"
#include "game/game_speed.h"
#include "sim/puzzles/puzzle.h"

class ruaImage;
class ruaImageGrid;

class CSunDiskPuzzle : public CPuzzle {
public:
    static constexpr int kRecordSize = 12;
    static constexpr ruaPoint kDiskAt{124, 432};
    static constexpr ruaPoint kGhostAt{174, 397};
    static constexpr ruaPoint kBeamAt{0, -200};
    static constexpr uint32_t kGhostSeconds = 120;
    static constexpr uint32_t kPauseSeconds = 180;
    static constexpr float kBrightening = 0.005f;
    static constexpr float kFading = 0.001f;
    static constexpr float kGhostStep = 0.005f;
    // Turned to position 0 under a beam stronger than this, the disk triggers.
    static constexpr float kBrightBeam = 0.75f;

    static CSunDiskPuzzle& GetInstance();

    void Reset() override;
    void LoadResources() override;
    int Load(const uint8_t* src, int room) override;
    int Save(uint8_t* dst, int room) override;
    void Draw(int key) override;
    void QueueDraw() override;
    // The sunbeam's cycle and the ghost's fading.
    void Update() override;
    void OnComplete() override;

    // One step of the disk: 1 to 0, 0 to 2, 2 to 1.
    void TurnDisk();
    // The ghost shows (or fades): its timer is set.
    bool IsBeamOn() const { return ghostTimer_.IsSet(); }
    void Trigger();

    int GetDiskPosition() const { return disk_; }
    float GetSunbeam() const { return sunbeam_; }
    float GetGhost() const { return ghost_; }
    bool IsOpening() const { return opening_ != 0; }
    bool IsClosing() const { return closing_ != 0; }
    const CGameTimer& GetGhostTimer() const { return ghostTimer_; }
    const CGameTimer& GetPauseTimer() const { return pauseTimer_; }
    // Stands the beam at that strength (tests and the driver's shots).
    void SetSunbeam(float strength) { sunbeam_ = strength; }

private:
    CSunDiskPuzzle() = default;
    void UpdateSunbeam();
    void UpdateGhost();

    int32_t disk_ = 1;
    CGameTimer ghostTimer_;
    CGameTimer pauseTimer_;
    uint8_t opening_ = 0;
    uint8_t closing_ = 0;
    float sunbeam_ = 0.0f;
    float ghost_ = 0.0f;
    ruaImage* beam_ = nullptr;
    ruaImageGrid* disks_ = nullptr;
    ruaImage* ghostImage_ = nullptr;
};
