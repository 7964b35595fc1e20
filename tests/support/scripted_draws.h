#pragma once
// Scripts the random draws of a test: each draw (randN) takes the next value
// of the script, and the bound every draw asked for is recorded, so a test can
// check both the order and the bounds of the draws. Values past the end of the
// script are 0. The real generator comes back when the object goes.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/os/random.h"

namespace testing_support {

class ScriptedDraws {
public:
    explicit ScriptedDraws(std::initializer_list<int> values = {}) : values_(values) {
        plat::SetRandDrawSource([this](int bound) {
            bounds_.push_back(bound);
            return next_ < values_.size() ? values_[next_++] : 0;
        });
    }
    ~ScriptedDraws() { plat::SetRandDrawSource(nullptr); }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    // Appends values to the script.
    void Then(std::initializer_list<int> values) { values_.insert(values_.end(), values); }
    // The bounds of the draws so far, in order.
    const std::vector<int>& Bounds() const { return bounds_; }
    size_t Used() const { return next_; }

private:
    std::vector<int> values_;
    std::vector<int> bounds_;
    size_t next_ = 0;
};

}  // namespace testing_support
