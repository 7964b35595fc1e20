#pragma once
// Pose animation: the 21 fixed pose sequences that actions play, the random
// choices that keep idle villagers lively, and the small player each villager
// carries. A frame of a sequence sets, keeps (-1) or randomises (-2; -3 for a
// head in the special form) the villager's body frame, head and facing.
#include <cstdint>

struct CPoseFrame {
    int32_t body;
    int32_t head;
    int32_t facing;
};

class CPoseSequence {
public:
    static constexpr int kMaxFrames = 16;
    enum Mode { eOnce = 0, eLoop = 1, ePingPong = 2 };

    // Sets mode and default step and empties the frame list.
    void Begin(int mode, float step);
    // Appends a frame; a 17th is ignored.
    void AddFrame(int body, int head, int facing);

    int GetFrameCount() const { return count_; }
    float GetStep() const { return step_; }
    int GetMode() const { return mode_; }
    const CPoseFrame& GetFrame(int i) const { return frames_[i]; }
    // The frame shown for whole-frame count whole (the mode's index rule).
    int IndexFor(int whole, bool reverse) const;

private:
    CPoseFrame frames_[kMaxFrames] = {};
    int32_t count_ = 0;
    float step_ = 0.0f;
    int32_t mode_ = eOnce;
};

class CPoseTable {
public:
    static constexpr int kSequenceCount = 21;
    // Sequences the villager code starts by number.
    enum {
        ePose_Bend = 0,
        ePose_ReachAndWatch = 1,
        ePose_Climb = 2,
        ePose_Dance = 3,
        ePose_DiveTuck = 4,
        ePose_Embrace = 5,
        ePose_PointAndLookAround = 6,
        ePose_ReachUpAndDown = 7,
        ePose_Jump = 8,
        ePose_SpinCounterClockwise = 9,
        ePose_SpinClockwise = 10,
        ePose_DanceStepsA = 11,
        ePose_DanceStepsB = 12,
        ePose_ReachUp = 13,
        ePose_LieDown = 14,
        ePose_Inspect = 15,
        ePose_ShakeHead = 16,
        ePose_Float = 17,
        ePose_Walk = 18,
        ePose_Work = 19,
        ePose_BendRepeatedly = 20,
    };
    // Body frames 17-24 are the idle and walking frames.
    static constexpr int kFirstIdleBody = 17;
    static constexpr int kIdleBodyCount = 8;

    // The one table, built on first use.
    static const CPoseTable& Get();
    CPoseTable();

    // Null for an id outside 0-20.
    const CPoseSequence* GetSequence(int sequence) const;
    // The default step; 0 for an unknown sequence.
    float GetStep(int sequence) const;
    // Applies the frame for whole-frame count whole to the three numbers. An
    // unknown sequence, or one without frames, changes nothing.
    void ApplyFrame(int sequence, int whole, bool first, bool reverse, int* body, int* head, int* facing) const;

    static int RandomIdleBody();
    // 0 five times in eight, 1, 2 and 3 once each.
    static int RandomFacing();
    static int RandomHeadForFacing(int facing, bool special);
    // Only facings 1, 2, 5 and 6 take the heads 4-7.
    static bool HeadFitsFacing(int head, int facing);
    static int RandomNorthHead();
    static int RandomEastHead();
    static int RandomSouthHead();
    static int RandomWestHead();

    // The body frame of a body position (-1: not drawn) and its default
    // facing (-2 random, -1 none); a position outside 0-16 stands upright.
    static int BodyPositionFrame(int bodyPosition);
    static int BodyPositionFacing(int bodyPosition);
    // The walking sheet has the four diagonal facings only: a straight
    // facing walks in the diagonal next to it clockwise (North -> Northeast,
    // East -> Southeast, South -> Southwest, West -> Northwest); anything
    // outside 0-7 walks Northeast.
    static int FoldWalkingFacing(int facing);

private:
    CPoseSequence sequences_[kSequenceCount];
};

// Plays one pose sequence at a fractional step per game frame and writes the
// villager's body frame, head and facing whenever a new whole frame is reached.
class CPosePlayer {
public:
    CPosePlayer() { Reset(); }
    void Reset() { Stop(); }
    void Stop();
    // From the beginning; a step of exactly 0 takes the sequence's own step.
    void Start(int sequence, bool reverse, float step);
    // A negative step becomes 1; 0 holds the current frame.
    void SetStep(float step) { step_ = step < 0.0f ? 1.0f : step; }
    // Once per game frame.
    void Tick(int* body, int* head, int* facing);

    bool IsPlaying() const { return sequence_ >= 0; }
    int GetSequence() const { return sequence_; }
    float GetStep() const { return step_; }
    bool IsReversed() const { return reverse_ != 0; }

private:
    int32_t sequence_;
    float position_;
    float step_;
    uint8_t reverse_;
    int32_t lastWhole_;
    uint8_t firstFrame_;
};
