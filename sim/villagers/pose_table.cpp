/*
 * Holds the pose sequences in one shared table and plays them for a villager. The table is built
 * once and is read-only afterwards; each player keeps only its own position, step and direction.
 * Start picks a sequence, and Tick moves the position and, when the rounded value changes, has
 * ApplyFrame choose a frame through IndexFor and write body, head and facing. Frame entries below
 * zero are instructions: -1 leaves a part alone, -2 draws it at random, and -3 draws a head with
 * the special choice allowed.
 */
#include "sim/villagers/pose_table.h"

#include <cmath>
#include <cstdlib>

#include "engine/game.h"

// Must come before the AddFrame calls, since it empties the sequence.
void CPoseSequence::Begin(int mode, float step) {
    mode_ = mode;
    step_ = step;
    count_ = 0;
}

void CPoseSequence::AddFrame(int body, int head, int facing) {
    // Frames beyond the capacity are dropped without a sign, so a longer sequence would lose its
    // end.
    if (count_ >= kMaxFrames) return;
    frames_[count_++] = {body, head, facing};
}

// Maps an ever-growing position to a frame. With four frames in ping-pong mode, positions 0 to 7
// give 0, 1, 2, 3, 3, 2, 1, 0.
int CPoseSequence::IndexFor(int whole, bool reverse) const {
    int n = count_;
    // Index 0 is no valid frame here; ApplyFrame checks the count first. The exit also keeps un -
    // 1 from wrapping and the remainders from dividing by zero.
    if (n <= 0) return 0;
    // |whole| without overflow at the most negative value.
    unsigned a = whole < 0 ? 0u - static_cast<unsigned>(whole) : static_cast<unsigned>(whole);
    unsigned un = static_cast<unsigned>(n);
    unsigned index;
    switch (mode_) {
        case eOnce:
            index = a < un - 1 ? a : un - 1;
            break;
        case eLoop:
            index = a % un;
            break;
        case ePingPong:
            // Forward, then backward: each end frame shows twice in a row.
            index = a % (2 * un);
            if (index >= un) index = un - 1 - a % un;
            break;
        default:
            index = 0;
            break;
    }
    // Mirrored after the mode is applied, so a reversed eOnce starts at the last frame and holds
    // the first.
    if (reverse) index = un - 1 - index;
    return static_cast<int>(index);
}

// --- the table --------------------------------------------------------------

const CPoseTable& CPoseTable::Get() {
    // Built on the first call, and shared by every player from then on.
    static const CPoseTable table;
    return table;
}

CPoseTable::CPoseTable() {
    using S = CPoseSequence;
    // Clears the entry and returns it by reference, so the AddFrame calls that follow fill the
    // table itself.
    auto seq = [this](int id, int mode, float step) -> CPoseSequence& {
        sequences_[id].Begin(mode, step);
        return sequences_[id];
    };
    const float k14 = 1.0f / 14.0f, k7 = 1.0f / 7.0f;

    CPoseSequence* s = &seq(ePose_Bend, S::ePingPong, k14);
    for (int b = 0; b < 4; ++b) s->AddFrame(b, -2, 3);

    s = &seq(ePose_ReachAndWatch, S::eLoop, k14);
    for (int i = 0; i < 3; ++i) {
        s->AddFrame(14, 7, 6);
        s->AddFrame(16, 5, 3);
    }

    s = &seq(ePose_Climb, S::ePingPong, k14);
    for (int b = 4; b < 8; ++b) s->AddFrame(b, -2, 4);

    // One frame is enough: each new whole position, every eight ticks at this step, applies it
    // again and draws body, facing and head afresh.
    seq(ePose_Dance, S::eLoop, 0.125f).AddFrame(-2, -2, -2);

    // With a step of 0 the position never moves, so the second frame needs a step from the caller.
    s = &seq(ePose_DiveTuck, S::eOnce, 0.0f);
    s->AddFrame(-2, -2, -1);
    s->AddFrame(8, -2, 6);

    seq(ePose_Embrace, S::eOnce, 1.0f).AddFrame(17, -2, 0);

    s = &seq(ePose_PointAndLookAround, S::eLoop, 0.9f / 7.0f);
    for (int head : {1, 4, 6, 2, 3, 0}) s->AddFrame(13, head, 3);

    s = &seq(ePose_ReachUpAndDown, S::eLoop, k7);
    s->AddFrame(17, 0, 0);
    s->AddFrame(18, 7, 1);
    s->AddFrame(14, 7, 6);
    s->AddFrame(18, 7, 2);
    s->AddFrame(15, 3, 3);

    // eOnce holds the last frame, but the position goes on growing, so the random parts of that
    // frame are still drawn again.
    s = &seq(ePose_Jump, S::eOnce, 0.125f);
    s->AddFrame(-1, -2, 1);
    s->AddFrame(20, -2, -2);

    s = &seq(ePose_SpinCounterClockwise, S::eLoop, 1.9f / 7.0f);
    s->AddFrame(-1, 2, 3);
    s->AddFrame(-1, 1, 2);
    s->AddFrame(-1, 0, 1);
    s->AddFrame(-1, 3, 0);

    s = &seq(ePose_SpinClockwise, S::eLoop, 1.9f / 7.0f);
    s->AddFrame(-1, 1, 0);
    s->AddFrame(-1, 2, 1);
    s->AddFrame(-1, 3, 2);
    s->AddFrame(-1, 0, 3);

    s = &seq(ePose_DanceStepsA, S::eLoop, 0.9f / 7.0f);
    static const CPoseFrame kStepsA[16] = {{12, 1, 2}, {14, 7, 2}, {11, 2, 1}, {17, 2, 1}, {12, 1, 2}, {8, 1, 2},
                                           {11, 2, 1}, {18, 2, 1}, {12, 1, 2}, {14, 1, 2}, {11, 2, 1}, {20, 2, 1},
                                           {12, 1, 2}, {8, 1, 1},  {11, 2, 1}, {17, 2, 1}};
    for (const CPoseFrame& f : kStepsA) s->AddFrame(f.body, f.head, f.facing);

    s = &seq(ePose_DanceStepsB, S::eLoop, 0.9f / 7.0f);
    s->AddFrame(4, -2, 4);
    s->AddFrame(10, 0, 0);
    s->AddFrame(5, -2, 6);
    s->AddFrame(6, 3, 4);
    s->AddFrame(13, 3, 3);
    s->AddFrame(7, -2, 4);

    s = &seq(ePose_ReachUp, S::eLoop, 0.75f / 7.0f);
    s->AddFrame(12, 7, 2);
    s->AddFrame(14, 7, 6);
    s->AddFrame(14, 7, 6);
    s->AddFrame(14, 6, 6);
    s->AddFrame(11, 7, 1);
    s->AddFrame(14, 7, 6);

    // Six frames of about 14 ticks each, ending on body 9, which is then held.
    s = &seq(ePose_LieDown, S::eOnce, k14);
    s->AddFrame(13, -2, 3);
    for (int b = 0; b < 4; ++b) s->AddFrame(b, -2, 3);
    s->AddFrame(9, 1, 1);

    s = &seq(ePose_Inspect, S::eLoop, 0.75f / 7.0f);
    for (int b : {4, 5, 6, 7, 13, 4, 5}) s->AddFrame(b, 3, 3);
    s->AddFrame(13, 2, 2);
    for (int b : {3, 2, 1, 0}) s->AddFrame(b, 2, 2);

    s = &seq(ePose_ShakeHead, S::ePingPong, 0.5f);
    for (int head : {1, 4, 5, 6, 2}) s->AddFrame(-1, head, 1);

    seq(ePose_Float, S::eLoop, k14).AddFrame(9, 7, 1);

    // Walking: the handlers set the step every frame from the speed.
    s = &seq(ePose_Walk, S::eLoop, 0.0f);
    // The facing is left to whoever moves the villager. The head may be redrawn on bodies 17 and
    // 21 only, twice in each cycle of eight; on the others it changes only if the facing did and
    // it no longer fits.
    for (int b = 17; b <= 24; ++b) s->AddFrame(b, (b == 17 || b == 21) ? -2 : -1, -1);

    s = &seq(ePose_Work, S::ePingPong, k14);
    for (int b = 4; b < 8; ++b) s->AddFrame(b, -2, 4);

    s = &seq(ePose_BendRepeatedly, S::ePingPong, 1.5f / 7.0f);
    s->AddFrame(2, -2, 3);
    s->AddFrame(3, -2, 3);
}

// The range check guards the array, so callers must expect null; GetStep turns that into a step of
// 0.
const CPoseSequence* CPoseTable::GetSequence(int sequence) const {
    return (sequence >= 0 && sequence < kSequenceCount) ? &sequences_[sequence] : nullptr;
}

float CPoseTable::GetStep(int sequence) const {
    const CPoseSequence* s = GetSequence(sequence);
    return s ? s->GetStep() : 0.0f;
}

// Writes through all three pointers, which must be valid and hold the current pose, because
// entries of -1 keep what is there. Facing is settled before the head, since the head is chosen to
// suit it.
void CPoseTable::ApplyFrame(int sequence, int whole, bool first, bool reverse, int* body, int* head,
                            int* facing) const {
    const CPoseSequence* s = GetSequence(sequence);
    if (!s || s->GetFrameCount() == 0) return;
    const CPoseFrame& f = s->GetFrame(s->IndexFor(whole, reverse));

    if (f.body == -2)
        *body = RandomIdleBody();
    else if (f.body != -1)
        *body = f.body;

    int oldFacing = *facing;
    if (f.facing == -2) {
        // After the first frame a random facing is redrawn in 30 of 100 cases, so the villager
        // does not turn at each frame.
        if (first || randN(100) < 30) *facing = RandomFacing();
    } else if (f.facing != -1) {
        *facing = f.facing;
    }
    bool facingChanged = *facing != oldFacing;

    if (f.head == -2 || f.head == -3) {
        // The head stays in 95 of 100 cases while the facing holds; a first frame or a new facing
        // always redraws it.
        bool stays = !first && !facingChanged && randN(100) >= 5;
        if (!stays) *head = RandomHeadForFacing(*facing, f.head == -3);
    } else if (f.head == -1) {
        // HeadFitsFacing accepts only heads 4 to 7 with a sideways or south facing, so a turn to
        // facing 0, 3 or 4 always draws a new head.
        if (facingChanged && !HeadFitsFacing(*head, *facing)) *head = RandomHeadForFacing(*facing, false);
    } else {
        *head = f.head;
    }
}

int CPoseTable::RandomIdleBody() { return kFirstIdleBody + randN(kIdleBodyCount); }

int CPoseTable::RandomFacing() {
    static const int kFacings[8] = {0, 1, 2, 3, 0, 0, 0, 0};
    return kFacings[randN(8)];
}

int CPoseTable::RandomHeadForFacing(int facing, bool special) {
    // Head 7 is not in the lists below, so this is the one way a random draw yields it, half the
    // time for these facings.
    if (special && (facing == 1 || facing == 2 || facing == 6) && randN(2) != 0) return 7;
    switch (facing) {
        case 0:
            return randN(2) != 0 ? RandomNorthHead() : RandomEastHead();
        case 1:
            return randN(2) != 0 ? RandomSouthHead() : RandomEastHead();
        case 2:
            return randN(2) != 0 ? RandomSouthHead() : RandomWestHead();
        case 3:
            return randN(2) != 0 ? RandomNorthHead() : RandomWestHead();
        case 4:
            return RandomNorthHead();
        case 5:
            return RandomEastHead();
        case 6:
            return RandomSouthHead();
        default:
            return RandomWestHead();
    }
}

bool CPoseTable::HeadFitsFacing(int head, int facing) {
    bool sideways = facing == 1 || facing == 2 || facing == 5 || facing == 6;
    return sideways && head >= 4 && head <= 7;
}

int CPoseTable::RandomNorthHead() {
    static const int k[2] = {0, 3};
    return k[randN(2)];
}
int CPoseTable::RandomEastHead() {
    static const int k[2] = {0, 1};
    return k[randN(2)];
}
int CPoseTable::RandomSouthHead() {
    static const int k[5] = {1, 2, 4, 5, 6};
    return k[randN(5)];
}
int CPoseTable::RandomWestHead() {
    static const int k[2] = {3, 2};
    return k[randN(2)];
}

namespace {
struct BodyPose {
    int frame;
    int facing;
};
// Indexed by body position. Entry 0 doubles as the answer for positions out of range, so it must
// stay a usable default.
constexpr BodyPose kBodyPoses[17] = {{19, -2}, {0, 3},  {8, 6},   {4, 4},   {-1, -1}, {18, -2},
                                     {4, 4},   {8, 6},  {4, 4},   {9, 1},   {10, 0},  {11, 1},
                                     {12, 2},  {13, 3}, {14, 6},  {15, 4},  {16, 6}};
}  // namespace

int CPoseTable::BodyPositionFrame(int bodyPosition) {
    return kBodyPoses[(bodyPosition >= 0 && bodyPosition < 17) ? bodyPosition : 0].frame;
}

int CPoseTable::BodyPositionFacing(int bodyPosition) {
    return kBodyPoses[(bodyPosition >= 0 && bodyPosition < 17) ? bodyPosition : 0].facing;
}

int CPoseTable::FoldWalkingFacing(int facing) {
    if (facing < 0 || facing > 7) return 0;
    // Keeps the low two bits, so 4 to 7 fold onto 0 to 3: facing 6 becomes 2.
    return facing & 3;
}

// --- the player -------------------------------------------------------------

void CPosePlayer::Stop() {
    sequence_ = -1;
    position_ = 0.0f;
    step_ = 0.0f;
    reverse_ = 0;
    lastWhole_ = -1;
    firstFrame_ = 0;
}

// Setting lastWhole_ to -1 makes the first tick apply a frame even at position 0, and firstFrame_
// forces that frame's random facing and head to be drawn.
void CPosePlayer::Start(int sequence, bool reverse, float step) {
    sequence_ = sequence;
    position_ = 0.0f;
    lastWhole_ = -1;
    // A step of 0 asks for the sequence's own step; an unknown sequence gets 0 and shows nothing.
    step_ = step == 0.0f ? CPoseTable::Get().GetStep(sequence) : step;
    reverse_ = reverse ? 1 : 0;
    firstFrame_ = 1;
}

void CPosePlayer::Tick(int* body, int* head, int* facing) {
    if (sequence_ < 0) return;
    position_ += step_;
    // A step that is not a number, or a position beyond any frame count,
    // must not turn into an undefined conversion.
    float rounded = std::trunc(position_ + 0.5f);
    int whole;
    // Only a value that is not a number differs from itself. The bound 2147483520 is the largest
    // float below 2 to the power 31, so the final cast always fits an int.
    if (!(rounded == rounded))
        whole = 0;
    else if (rounded >= 2147483520.0f)
        whole = 2147483520;
    else if (rounded <= -2147483520.0f)
        whole = -2147483520;
    else
        whole = static_cast<int>(rounded);
    // Leaving here keeps the random draws tied to frame changes instead of to every tick.
    if (whole == lastWhole_) return;
    lastWhole_ = whole;
    CPoseTable::Get().ApplyFrame(sequence_, whole, firstFrame_ != 0, reverse_ != 0, body, head, facing);
    firstFrame_ = 0;
}
