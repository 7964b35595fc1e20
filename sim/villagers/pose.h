/*
 * Declares stateless lookups for frames, facings and heads, and a player that keeps one running
 * pose. Start must come before Tick has any effect.
 */
#pragma once
// Pose sequences that animate a villager's body frame, head and facing.

class CPoseTable {
public:
    static int RandomFacing();
    static int RandomHeadForFacing(int facing, bool special);
    static bool HeadFitsFacing(int head, int facing);
    static int BodyPositionFrame(int bodyPosition);
    static int BodyPositionFacing(int bodyPosition);
};

class CPosePlayer {
public:
    void Reset() { sequence_ = -1; }
    void Stop() { sequence_ = -1; }
    void Start(int sequence, bool reverse, float step);
    // A negative step becomes 1, while 0 is kept and freezes the pose; Start instead reads 0 as
    // the default.
    void SetStep(float step) { step_ = step < 0 ? 1.0f : step; }
    float GetStep() const { return step_; }
    int GetSequence() const { return sequence_; }
    void Tick(int* body, int* head, int* facing);

private:
    int sequence_ = -1;
    float position_ = 0;
    float step_ = 0;
    bool reverse_ = false;
    int last_ = -1;
    bool first_ = false;
};
