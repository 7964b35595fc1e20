/*
 * Runs two hummingbirds over the title picture: they visit flowers, flee a moving mouse, follow
 * the cursor or each other, and leave the screen and return. Each bird is a state machine that
 * Update advances once per call: the state gives a point, SteerTo turns the distance into a
 * velocity, and the next update applies it. Meet then handles birds that come close. Draw takes
 * part too, since it counts the hover time that VisitFlowers waits for. Reset places the birds and
 * must run before the first Update; AttractTo sends one to a chosen point.
 */
#include "sim/world/hummingbirds.h"

#include <algorithm>
#include <cstdlib>

#include "engine/display.h"
#include "engine/game.h"
#include "game/image_manager.h"
#include "game/sound_bank.h"
#include "sim/world/particles.h"

namespace {

// The flowers of the title picture ("hm2_boxshot.jpg"); a different picture
// needs new tables. Entries 0 and 1 are rewritten by every click.
constexpr CHummingbirds::Flower kNearTable[CHummingbirds::kNearFlowers] = {
    {0, 0, 1, 1},     {0, 0, 1, 0},     {263, 270, 1, 1}, {270, 213, 1, 1}, {270, 213, 1, 0},
    {241, 372, 1, 1}, {223, 424, 1, 1}, {216, 399, 1, 1}, {227, 452, 1, 0}, {61, 335, 1, 1},
    {57, 299, 1, 1},  {53, 313, 1, 1},  {68, 321, 1, 0},  {539, 324, 0, 1}, {549, 349, 0, 1},
    {533, 288, 0, 0}, {542, 232, 0, 1}, {525, 277, 0, 1}, {521, 290, 0, 1}, {520, 300, 0, 0},
};
// First index of each run of neighbouring flowers. A run goes on while the fourth number is 1, so
// 2 covers entries 2 to 4. Entries 0 and 1 are left out, which keeps the clicked point out of the
// random picks.
constexpr int kNearStarts[] = {2, 5, 9, 13, 16};
constexpr int kFarStarts[] = {0, 3, 7, 11};

// Sizes in percent. The size also decides which flower table a bird's index belongs to, so the two
// must change together.
constexpr int kNear = 100;
constexpr int kFar = 50;
constexpr int kOffLeft = -100;
constexpr int kOffRight = 900;

int Sign(int d) { return d > 0 ? 1 : d < 0 ? -1 : 0; }

// A point just off one side of the screen, at a random height.
ruaPoint EntryPoint() {
    int x = randN(2) == 1 ? kOffLeft : kOffRight;
    int y = randN(550);
    return ruaPoint(x, y);
}

}  // namespace

const CHummingbirds::Flower CHummingbirds::kFarTable[kFarFlowers] = {
    {677, 143, 1, 1}, {682, 128, 1, 1}, {703, 138, 1, 0}, {668, 178, 1, 1}, {733, 157, 1, 1},
    {747, 182, 1, 1}, {765, 159, 1, 0}, {620, 239, 0, 1}, {593, 242, 0, 1}, {570, 233, 0, 1},
    {564, 256, 0, 0}, {604, 192, 0, 1}, {556, 189, 0, 1}, {566, 173, 0, 0},
};

CHummingbirds* CHummingbirds::Get() {
    static CHummingbirds* birds = new CHummingbirds();
    return birds;
}

CHummingbirds::CHummingbirds() {
    // Copied because AttractTo overwrites the first two entries.
    for (int i = 0; i < kNearFlowers; ++i) near_[i] = kNearTable[i];
    LoadImage();
}

void CHummingbirds::LoadImage() { image_ = CImageManager::GetInstance()->GetGrid(eImage_Hummingbirdstrip); }

void CHummingbirds::Reset() {
    for (int i = 0; i < 2; ++i) {
        Bird& b = birds_[i];
        b = Bird{};
        b.position = EntryPoint();
        b.number = i;
        b.scale = kNear;
        if (i == 0) {
            b.state = eState_VisitingFlowers;
            b.flower = PickNearFlower();
            AimAtNearFlower(b);
        } else {
            // Waits off screen before it comes in.
            b.state = eState_Away;
            // The target equals the position, so the countdown starts at once: 180, 240 or 300
            // updates.
            b.countdown = 180 + 60 * randN(3);
            b.target = b.position;
        }
        b.hovering = 0;
        b.hoverCount = 0;
        b.visitsLeft = 2 + randN(3);
        b.speed = 100 + 10 * randN(7);
    }
}

// The number passed to randN must match the length of the start list.
int CHummingbirds::PickNearFlower() { return kNearStarts[randN(5)]; }
int CHummingbirds::PickFarFlower() { return kFarStarts[randN(4)]; }

void CHummingbirds::AimAtNearFlower(Bird& b) {
    const Flower& f = near_[std::clamp(b.flower, 0, kNearFlowers - 1)];
    b.side = f.side;
    // Offsets the picture's corner so that the bird ends up beside the flower: entry 2 at (263,
    // 270) with side 1 gives (218, 246).
    b.flowerPoint = ruaPoint(f.x - (b.side > 0 ? 45 : 5), f.y - 24);
    b.hoverCount = 0;
}

void CHummingbirds::AimAtFarFlower(Bird& b) {
    const Flower& f = kFarTable[std::clamp(b.flower, 0, kFarFlowers - 1)];
    b.side = f.side;
    // The same offsets shrunk to the bird's size: at 50 percent, far entry 0 at (677, 143) gives
    // (655, 131).
    b.flowerPoint = ruaPoint(f.x - (b.side > 0 ? 45 : 5) * b.scale / 100, f.y - 24 * b.scale / 100);
    b.hoverCount = 0;
}

void CHummingbirds::AimAtFlower(Bird& b) {
    if (b.scale == kNear)
        AimAtNearFlower(b);
    else
        AimAtFarFlower(b);
}

// The index always comes from its own table's paths; the clamps only keep a
// stray index inside the table.
const CHummingbirds::Flower& CHummingbirds::CurrentFlower(const Bird& b) const {
    if (b.scale == kNear) return near_[std::clamp(b.flower, 0, kNearFlowers - 1)];
    return kFarTable[std::clamp(b.flower, 0, kFarFlowers - 1)];
}

void CHummingbirds::VisitNearFlowers(Bird& b) {
    // An absent bird may change size and place unseen. One still in view keeps both and flies over
    // from where it is.
    if (b.state == eState_Away) {
        b.position = EntryPoint();
        b.scale = kNear;
    }
    BeginVisits(b, PickNearFlower(), false);
}

void CHummingbirds::VisitFarFlowers(Bird& b) {
    if (b.state == eState_Away) {
        b.position = ruaPoint(kOffRight, randN(220));
        b.scale = kFar;
    }
    BeginVisits(b, PickFarFlower(), true);
}

void CHummingbirds::BeginVisits(Bird& b, int flower, bool far) {
    b.state = eState_VisitingFlowers;
    b.flower = flower;
    if (far)
        AimAtFarFlower(b);
    else
        AimAtNearFlower(b);
    b.hovering = 0;
    // Counts runs of flowers, two to four, not single flowers.
    b.visitsLeft = 2 + randN(3);
    b.speed = 100 + 10 * randN(7);
}

void CHummingbirds::FlyAway(Bird& b, int baseSpeed) {
    // A bird that is already away goes back to full size here; one leaving in view keeps its size
    // so that it doesn't jump.
    if (b.state == eState_Away) b.scale = kNear;
    b.state = eState_Away;
    // Far birds always leave to the right.
    b.target.x = randN(2) == 0 && b.scale == kNear ? kOffLeft : kOffRight;
    b.target.y = b.scale == kNear ? randN(550) : randN(220);
    // Starts to run down only after the bird has reached its target off screen.
    b.countdown = 60 + 30 * randN(10);
    b.speed = baseSpeed + 120 + 10 * randN(4);
    b.hovering = 0;
}

void CHummingbirds::Rise(Bird& b, int reason) {
    b.state = eState_Rising;
    b.reason = reason;
    int d = 30 + 5 * randN(10);
    // From x 721 on it goes left and below 80 it goes right, so the sideways step of 30 to 75
    // pixels keeps it in the picture.
    bool left = b.position.x >= 721 || randN(100) >= 51;
    if (b.position.x < 80) left = false;
    b.target.x = left ? b.position.x - d : b.position.x + d;
    b.side = left ? 1 : 0;
    b.target.y = randN(80);
    b.countdown = 30;
    b.speed = 120 + 10 * randN(3);
    b.hovering = 0;
}

void CHummingbirds::FollowOther(Bird& b) {
    // UpdateBird has no way out of this state. It lasts until Meet finds the two close and of
    // equal size, or a click calls the bird away.
    b.state = eState_FollowingOther;
    b.speed = 150;
    b.hovering = 0;
}

void CHummingbirds::FollowCursor(Bird& b) {
    b.state = eState_FollowingCursor;
    b.speed = 120;
    b.hovering = 0;
    b.side = 1;
    b.countdown = 30 + randN(20);
}

// Sets the velocity for the next update, each axis on its own, with shorter steps as the distance
// shrinks.
void CHummingbirds::SteerTo(Bird& b, ruaPoint point) {
    int v[2];
    const int d[2] = {point.x - b.position.x, point.y - b.position.y};
    for (int axis = 0; axis < 2; ++axis) {
        int size = std::abs(d[axis]);
        int step;
        if (size >= 301)
            step = 10 + randN(3);
        else if (size >= 151)
            step = 7 + randN(3);
        else if (size >= 31)
            step = 5 + randN(2);
        else if (size >= 6)
            step = 3 - randN(2);
        else
            step = 1;
        if (!b.hovering) {
            // Speed is a percentage: a step of 8 at 130 becomes 10. It must not drop below 100,
            // since the last steps of 1 would round to 0 and the bird would never stand exactly on
            // its target, which the countdowns wait for.
            step = step * b.speed / 100;
            if (step > size) step = size;
        }
        v[axis] = Sign(d[axis]) * step;
    }
    b.velocity = ruaPoint(v[0], v[1]);
    // Hovering starts on arrival. From then on the steps are no longer scaled by speed.
    if ((b.state == eState_Rising || b.state == eState_VisitingFlowers) && b.velocity == ruaPoint()) b.hovering = 1;
}

void CHummingbirds::Update(int cursorX, int cursorY) {
    // A cursor that moves less than 10 pixels on both axes between updates counts as still, so a
    // slow drift does too.
    if (std::abs(cursorX - lastCursor_.x) < 10 && std::abs(cursorY - lastCursor_.y) < 10)
        ++cursorStillCount_;
    else
        cursorStillCount_ = 0;
    lastCursor_ = ruaPoint(cursorX, cursorY);

    UpdateBird(birds_[0], birds_[1], cursorX, cursorY);
    UpdateBird(birds_[1], birds_[0], cursorX, cursorY);
    Meet();
}

// Sparkles and chimes while a bird crosses the glade at the picture's top left.
void CHummingbirds::Sparkle(const Bird& b) {
    const ruaPoint p = b.position;
    if (p.x < 31 || p.x >= 270 || p.y < 31 || p.y >= 170) return;
    if (randN(100) < 5) {
        int sound = randN(100) >= 50 ? eSound_Chimes2 : eSound_Chimes1;
        CSoundBank::GetInstance()->PlayAtVolume(sound, 0.3f);
    }
    if (randN(1000) < 250) {
        static constexpr int kKinds[3] = {16, 17, 2};
        static constexpr int kMotions[3] = {eMotion_Fall, eMotion_Rise, eMotion_Thrown};
        // One draw of nine picks both values: k = 5 gives kind 2 (5 % 3 = 2) and eMotion_Rise (5 /
        // 3 = 1).
        int k = randN(9);
        int delay = randN(3);
        CParticles::GetInstance().Add(kKinds[k % 3], p.x - 10, p.y - 12, delay, false, kMotions[k / 3],
                                      CParticles::kTopLayer, false);
    }
}

void CHummingbirds::UpdateBird(Bird& b, const Bird& other, int cursorX, int cursorY) {
    Sparkle(b);
    // Applies the velocity steered in the last update; the states below set the next one.
    b.position += b.velocity;
    switch (b.state) {
        case eState_Away:
            SteerTo(b, b.target);
            // The order of the tests matters: the countdown falls only while the bird is at its
            // target.
            if (b.position == b.target && --b.countdown <= 0) {
                int r = randN(100);
                if (r < 40)
                    VisitNearFlowers(b);
                else if (r < 70)
                    VisitFarFlowers(b);
                else
                    FlyAway(b, 0);
            }
            break;
        case eState_Rising:
            SteerTo(b, b.target);
            if (b.position == b.target && --b.countdown <= 0) {
                int r = randN(100);
                if (b.reason == eReason_Mouse) {
                    if (r < 30)
                        FollowCursor(b);
                    else
                        FlyAway(b, 0);
                } else if (b.reason == eReason_Chance) {
                    if (r >= 30)
                        FlyAway(b, 0);
                    else if (b.scale == kNear)
                        VisitNearFlowers(b);
                    else
                        VisitFarFlowers(b);
                } else {
                    if (r < 60)
                        FollowOther(b);
                    else
                        FlyAway(b, 0);
                }
            }
            break;
        case eState_FollowingOther:
            SteerTo(b, other.position);
            break;
        case eState_FollowingCursor: {
            const ruaPoint point(cursorX - 50, cursorY - 24);
            SteerTo(b, point);
            // At speed 120 a distance of 31 pixels or more gives a step of at least 6, so the bird
            // first latches on within 30 pixels on both axes.
            if (std::abs(b.velocity.x) < 6 && std::abs(b.velocity.y) < 6) {
                // Tested before it is lowered, so a countdown of 30 holds the bird at the cursor
                // for 31 updates.
                if (b.countdown-- >= 0) {
                    b.hovering = 1;
                    b.position = point;
                } else {
                    FlyAway(b, 30);
                }
            }
            break;
        }
        case eState_VisitingFlowers:
            VisitFlowers(b, cursorX, cursorY);
            break;
        default:
            break;
    }
}

void CHummingbirds::VisitFlowers(Bird& b, int cursorX, int cursorY) {
    // Only a cursor that moved within the last ten updates scares a bird. One resting on the
    // flower, as after a click, lets it come and stay.
    const bool disturbed = b.scale == kNear && cursorStillCount_ < 10 && std::abs(b.position.x + 25 - cursorX) < 25 &&
                           std::abs(b.position.y + 25 - cursorY) < 25;
    if (disturbed) {
        if (randN(100) < 60)
            FlyAway(b, 30);
        else
            Rise(b, eReason_Mouse);
    } else if (randN(3000) < 2) {
        // About once in 1500 updates.
        Rise(b, eReason_Chance);
    } else if (b.hoverCount > 20 + 10 * randN(3)) {
        // The limit of 19 keeps the index inside the near table, and the last entry of each run
        // stops the walk as well.
        if (CurrentFlower(b).continues && b.flower < 19 && randN(100) < 90) {
            // Hovering stays set, so the bird drifts to the neighbour in its hover frames; a new
            // run clears it and the bird flies there at full speed.
            ++b.flower;
        } else {
            b.flower = b.scale == kNear ? PickNearFlower() : PickFarFlower();
            b.hovering = 0;
            --b.visitsLeft;
        }
        AimAtFlower(b);
    }
    // Also in the frame in which the bird just turned to another state.
    if (b.visitsLeft < 1)
        FlyAway(b, 0);
    else
        SteerTo(b, b.flowerPoint);
}

void CHummingbirds::Meet() {
    Bird& b0 = birds_[0];
    Bird& b1 = birds_[1];
    // Birds of different sizes are at different depths and never meet. The second test also
    // protects the divisions below.
    if (b0.scale != b1.scale || b0.scale <= 0) return;
    // The distance is measured at full size: 30 pixels for near birds, 15 for far ones.
    if (std::abs(b0.position.x - b1.position.x) * 100 / b0.scale >= 30 ||
        std::abs(b0.position.y - b1.position.y) * 100 / b0.scale >= 30)
        return;
    if (b0.state == eState_VisitingFlowers && b1.state == eState_VisitingFlowers) {
        // The hovering bird gives way; after rising it follows the other in 60 of 100 cases.
        Rise(b0.hovering ? b0 : b1, eReason_MetOther);
        return;
    }
    Bird* follower = b0.state == eState_FollowingOther ? &b0 : b1.state == eState_FollowingOther ? &b1 : nullptr;
    if (!follower) return;
    Bird& f = *follower;
    Bird& o = follower == &b0 ? b1 : b0;
    // The two leave together.
    FlyAway(o, 30);
    FlyAway(f, 0);
    int x = f.scale == kNear && f.position.x > o.position.x ? kOffLeft : kOffRight;
    o.target.x = x;
    // Puts the other bird 40 pixels ahead of the follower on the way out. The 801 merely tells the
    // left exit (-100) from the right one (900).
    o.position.x = x < 801 ? f.position.x - 40 : f.position.x + 40;
    f.target = o.target;
    f.speed = o.speed;
}

void CHummingbirds::Draw() {
    ruaDisplay* display = ruaDisplay::Get();
    for (Bird& b : birds_) {
        // Four frames per bird: two for each side, the second of each pair for hovering.
        const int base = b.number * 4;
        // Drawing also moves the hover on, so it runs with or without a display.
        auto draw = [&](int frame, int x) {
            if (display) display->DrawGridFrameScaled(image_, x, b.position.y, frame, b.scale, false);
        };
        if (!b.hovering && b.velocity != ruaPoint()) {
            int frame = b.velocity.x > 0 || (b.velocity.x == 0 && b.side == 1) ? base + 2 : base;
            draw(frame, b.position.x);
            continue;
        }
        int f = 1, offset = 0;
        if (b.velocity.x == 0) {
            if (b.state == eState_VisitingFlowers) {
                // Out of every ten hover draws, the last four (6 to 9) show the dart, 5 pixels at
                // full size and 2 at half.
                int c = b.hoverCount % 10;
                ++b.hoverCount;
                // A dart at the flower.
                if (c > 5) offset = b.scale * 5 / 100, f = 0;
            }
            // Once the countdown runs, the bird keeps its side for five counts (29 to 25), then
            // flips on every draw for five (24 to 20).
            if (b.state == eState_Rising && f == 1 && b.countdown % 10 < 5) b.side = 1 - b.side;
        }
        if (b.side == 1)
            draw(base + 2 + f, b.position.x + offset);
        else
            draw(base + f, b.position.x - offset);
    }
}

void CHummingbirds::AttractTo(int x, int y) {
    // The corner of the menu buttons.
    if (x >= 535 && y < 339) return;
    // Bird 0 has priority; when neither is at full size the click does nothing.
    Bird* b = birds_[0].scale == kNear ? &birds_[0] : birds_[1].scale == kNear ? &birds_[1] : nullptr;
    if (!b) return;
    int side = randN(2) == 0 ? 1 : 0;
    near_[0] = {x, y, side, 1};
    // The same point again as the end of the run, so the bird usually stays for a second hover
    // there.
    near_[1] = {x, y, side, 0};
    VisitNearFlowers(*b);
    // VisitNearFlowers aimed at a random flower, so the index and the aim are set anew.
    b->flower = 0;
    AimAtNearFlower(*b);
}
