#pragma once
// A small flock of birds that now and then sits on a meadow of the island:
// they idle, hop and peck on the ground, take off when a villager comes near
// (a flock bird alarms the flock birds after it) and fly out over the top
// edge of the map. Nothing of them is saved: every reset draws the flock's
// chance anew.
#include <cstdint>

#include "engine/types.h"

class ruaImageGrid;

class CBirds {
public:
    static constexpr int kBirds = 9;
    static constexpr int kMaxSpawnRects = 4;
    // Draws of a spawn point before a flock bird that finds no walkable
    // ground is left out.
    static constexpr int kMaxSpawnDraws = 1000;

    enum State : int32_t { eState_Ground = 1, eState_Alarmed = 2, eState_Flying = 3 };
    enum Activity : int32_t { eActivity_Idle = 0, eActivity_Hopping = 1, eActivity_Pecking = 2 };
    // Facings: 0 walks and looks right, 3 left.
    static constexpr int kFacingRight = 0;
    static constexpr int kFacingLeft = 3;

    struct Bird {
        ruaPoint position;  // world pixels
        ruaPoint target;    // where a flying bird heads
        ruaPoint velocity;  // pixels per frame
        uint8_t active = 0;
        uint8_t flock = 0;  // alarms the flock birds after it
        int32_t frameCounter = 0;
        int32_t frame = 0;       // wing frame 0-3 in flight, 0 or 1 while pecking
        int32_t opacity = 100;   // percent
        int32_t facing = kFacingRight;
        int32_t state = eState_Ground;
        int32_t activity = eActivity_Idle;
        int32_t hopHeight = 0;   // pixels above the ground
    };

    // Made on first use (which resets the birds) and kept to the end of the
    // program.
    static CBirds& GetInstance();

    void LoadImages();
    // Forgets the pictures, which the image manager owns and frees.
    void FreeImages();

    // Every bird gone; one meadow to spawn on, and in 8 of 100 resets a
    // flock of 5 to 8 birds on it.
    void Reset();
    // At most four; more are ignored.
    void AddSpawnRect(int left, int top, int right, int bottom);
    // A bird on the ground at (x, y); false when all nine are about.
    bool AddBird(int x, int y, bool flock);
    void Update();
    void QueueDraw();
    void DrawItem(int slot);
    // Alarms the ground birds nearer than radius to the point (and, from the
    // first flock bird among them, the rest of the flock); how many were set
    // alarmed.
    int ScareNear(int x, int y, int radius);
    // Sends the bird toward a point above the top of the map.
    void FlyAway(int slot);

    const Bird& GetBird(int slot) const { return birds_[slot < 0 || slot >= kBirds ? 0 : slot]; }
    Bird& GetBird(int slot) { return birds_[slot < 0 || slot >= kBirds ? 0 : slot]; }
    int CountActive() const;
    int GetSpawnRectCount() const { return spawnRectCount_; }
    const ruaRect& GetSpawnRect(int i) const { return spawnRects_[i < 0 || i >= kMaxSpawnRects ? 0 : i]; }

private:
    CBirds();
    void UpdateOnGround(Bird& b);
    void Hop(Bird& b);

    Bird birds_[kBirds];
    ruaImageGrid* birdImage_ = nullptr;
    ruaImageGrid* shadowImage_ = nullptr;
    ruaRect spawnRects_[kMaxSpawnRects];
    int32_t spawnRectCount_ = 0;
};
