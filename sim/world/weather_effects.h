#pragma once
// The four visible effects of the weather over the world view: sunbeams for
// clouds, rain for rain and storm, lightning for storm and fog. Each is one
// global object with Start, Update and Draw; the weather starts the effect of
// a new kind, updates and draws the active one every frame and scales it by
// its current intensity. Sunbeams and fog are soft sprites that fade in and
// out at random places of the map; rain is a field of short falling lines in
// screen space with splashes on the ground; lightning is a one-frame flash.
// A world point p is drawn at screen point p - camera position.
#include <cstdint>

#include "engine/types.h"

class ruaImage;

// One sunbeam or fog puff: fades in, holds at full strength for a few
// seconds, fades out and moves to a new place.
struct CFadingSprite {
    float x = 0.0f, y = 0.0f;  // world pixels
    float alpha = 0.0f;
    uint32_t holdTime = 0;  // speed-scaled clock
    bool fadingIn = true;

    // A fresh sprite at a random place, invisible and about to fade in.
    void Start();
    // One frame of the fade-and-hold rule at clock time now.
    void Update(uint32_t now);
    // A random map point raised by 300 pixels.
    void MoveToRandomPlace();
};

class CSunbeams {
public:
    static constexpr int kBeams = 64;
    static CSunbeams& GetInstance();
    void Start();
    void Update();
    void Draw();
    void LoadImage();
    void FreeImage() {}
    const CFadingSprite& GetBeam(int i) const { return beams_[i]; }
    CFadingSprite& GetBeam(int i) { return beams_[i]; }

private:
    CSunbeams() = default;
    CFadingSprite beams_[kBeams];
    ruaImage* image_ = nullptr;
};

class CFog {
public:
    static constexpr int kLayers = 4;
    static constexpr int kPuffs = 64;
    static CFog& GetInstance();
    // Also keeps the random ambient sounds quiet until Stop.
    void Start();
    void Stop();
    void Update();
    void Draw();
    void LoadImage();
    void FreeImage() {}
    CFadingSprite& GetPuff(int layer, int i) { return puffs_[layer][i]; }

private:
    CFog() = default;
    // Layer n drifts and shows more strongly than layer n - 1.
    CFadingSprite puffs_[kLayers][kPuffs];
    ruaImage* image_ = nullptr;
    ruaPoint lastCamera_;
};

class CRain {
public:
    static constexpr int kDrops = 512;
    // Splash particles at full strength.
    static constexpr int kMaxSplashes = 128;
    struct Drop {
        ruaPoint position;  // screen pixels
        ruaPoint previous;
        ruaPoint step;
    };
    static CRain& GetInstance();
    void Start(bool withSound);
    void StopSound();
    void Update();
    void Draw();
    const Drop& GetDrop(int i) const { return drops_[i]; }

private:
    CRain() = default;
    Drop drops_[kDrops];
    ruaPoint lastCamera_;
};

class CLightning {
public:
    static CLightning& GetInstance();
    void Reset(bool withThunder);
    void Update();
    void Draw();
    bool IsFlashOn() const { return flashOn_; }
    bool IsFlickering() const { return flickering_; }
    uint32_t GetNextTime() const { return nextTime_; }

private:
    CLightning() = default;
    bool flashOn_ = false;
    bool flickering_ = false;
    uint32_t nextTime_ = 0;  // millisecond timer
    uint32_t lastFlickerTime_ = 0;
};
