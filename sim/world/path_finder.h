#pragma once
// A villager's own way round obstacles: way points from its feet to a goal.
#include "engine/types.h"

class CPathFinder {
public:
    static constexpr int kMaxPoints = 500;
    bool FindPath(int startX, int startY, int goalX, int goalY, bool allowDeepWater);
    void NextPoint(ruaPoint* out);
    bool IsFinished() const { return next_ >= count_; }

private:
    ruaPoint points_[kMaxPoints];
    int count_ = 0;
    int next_ = 0;
    bool deep_ = false;
};
