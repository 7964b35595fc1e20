#pragma once
// The sharks that patrol the deep water off the island's north shore until
// the villagers drive them away. Each swims straight on with now and then a
// gentle turn, swings round in a steady turn when the water ahead ends, and
// backs off a blocked step. They are drawn among the world's sprites in the
// heading they swim; nothing of them is saved (the scenery sets them up).
#include <cstdint>

#include "engine/types.h"

class ruaImageGrid;

class CSharks {
public:
    static constexpr int kSharks = 6;
    // The heading's half circle, as the frame table reckons it.
    static constexpr float kPi = 3.141592f;

    struct Shark {
        uint8_t active = 0;
        uint8_t turning = 0;  // swinging away from the shore
        ruaPoint position;    // world pixels
        ruaPoint velocity;    // a direction of Manhattan length about 100
        float turnRate = 0.0f;  // radians per frame
    };

    // Made on first use and kept to the end of the program.
    static CSharks& GetInstance();

    // Every shark gone.
    void Clear();
    void LoadImage();
    // Forgets the picture, which the image manager owns and frees.
    void FreeImage() { image_ = nullptr; }

    // The first free shark at (x, y), heading up and left; false when all
    // six swim.
    bool Add(int x, int y);
    void Update();
    // Unless the sharks have been sent away, every active shark into the
    // draw queue.
    void QueueDraw();
    void DrawItem(int slot);
    // Active sharks closer to the point than radius.
    int CountNear(int x, int y, int radius) const;

    // The picture's frame for a heading of theta = atan2(vx, vy).
    static int HeadingFrame(float theta);
    // Open deep water on the map, where a shark may swim.
    static bool IsOpenWater(int x, int y);

    const Shark& GetShark(int slot) const { return sharks_[slot < 0 || slot >= kSharks ? 0 : slot]; }
    Shark& GetShark(int slot) { return sharks_[slot < 0 || slot >= kSharks ? 0 : slot]; }
    int CountActive() const;

private:
    CSharks();
    void Swim(Shark& s);

    Shark sharks_[kSharks];
    ruaImageGrid* image_ = nullptr;
};
