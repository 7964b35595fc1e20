#pragma once
// The two hummingbirds of the title screen: they fly in from the sides, hover
// in front of the flowers of the title picture and dart at them, move from
// flower to flower, fly away and come back, follow each other, come to the
// player's click, shy away from the mouse and sparkle and chime over one
// region of the picture. Everything is in screen pixels of the 800 x 600
// display; the title screen resets, updates and draws them.
#include <cstdint>

#include "engine/types.h"

class ruaImageGrid;

class CHummingbirds {
public:
    enum State : int32_t {
        eState_FollowingOther = 0,
        eState_Away = 1,
        eState_Rising = 2,
        eState_VisitingFlowers = 3,
        eState_FollowingCursor = 5,
    };
    // Why a bird rises.
    enum Reason : int32_t { eReason_Mouse = 0, eReason_Chance = 1, eReason_MetOther = 2 };

    struct Flower {
        int32_t x, y;
        int32_t side;       // the bird's facing while it hovers there
        int32_t continues;  // the path goes on with the next entry
    };
    static constexpr int kNearFlowers = 20;
    static constexpr int kFarFlowers = 14;
    static const Flower kFarTable[kFarFlowers];

    struct Bird {
        ruaPoint position;
        ruaPoint velocity;  // pixels per frame
        ruaPoint target;
        ruaPoint flowerPoint;  // where it hovers in front of its flower
        int32_t number = 0;    // the picture's row
        int32_t scale = 100;   // percent: 100 near, 50 far along the top of the picture
        int32_t flower = 0;    // index into its scale's flower table
        int32_t side = 0;
        uint8_t hovering = 0;
        int32_t hoverCount = 0;
        int32_t visitsLeft = 0;
        int32_t reason = eReason_Mouse;
        int32_t countdown = 0;
        int32_t speed = 100;  // percent applied to the steering steps
        int32_t state = eState_VisitingFlowers;
    };

    // Created on first use and kept to the end of the program.
    static CHummingbirds* Get();

    // Both birds start anew off screen (the first one already on its way in).
    void Reset();
    void Update(int cursorX, int cursorY);
    void Draw();
    // A near bird comes to the point, unless it lies in the menu buttons' corner.
    void AttractTo(int x, int y);

    // Takes the birds' picture from the image table again (done at creation).
    void LoadImage();

    const Bird& GetBird(int i) const { return birds_[i & 1]; }
    Bird& GetBird(int i) { return birds_[i & 1]; }
    const Flower& GetNearFlower(int i) const { return near_[i]; }

private:
    CHummingbirds();

    int PickNearFlower();
    int PickFarFlower();
    void AimAtNearFlower(Bird& b);
    void AimAtFarFlower(Bird& b);
    void AimAtFlower(Bird& b);
    void VisitNearFlowers(Bird& b);
    void VisitFarFlowers(Bird& b);
    void BeginVisits(Bird& b, int flower, bool far);
    void FlyAway(Bird& b, int baseSpeed);
    void Rise(Bird& b, int reason);
    void FollowOther(Bird& b);
    void FollowCursor(Bird& b);
    void SteerTo(Bird& b, ruaPoint point);
    void Sparkle(const Bird& b);
    void UpdateBird(Bird& b, const Bird& other, int cursorX, int cursorY);
    void VisitFlowers(Bird& b, int cursorX, int cursorY);
    void Meet();
    const Flower& CurrentFlower(const Bird& b) const;

    ruaImageGrid* image_ = nullptr;
    Bird birds_[2];
    ruaPoint lastCursor_;
    int32_t cursorStillCount_ = 0;
    // Entries 0 and 1 are the player's last click.
    Flower near_[kNearFlowers];
};

// No dragonflies are ever made; the shutdown still asks them to go.
class CDragonflies {
public:
    static void Destroy() {}
};
