/*
 * Keeps a clock that runs faster or slower than the game clock, and timers that follow it. A timer
 * stores its due time on the unscaled game clock, so each real change in SetSpeed has to move the
 * due times of the registered timers that are still running. The scaled clock is the total at the
 * last change plus the time since then divided by the factor. Timers register themselves when
 * built and leave when destroyed.
 */
#include "game/game_speed.h"

#include <cmath>
#include <limits>

#include "engine/byte_io.h"
#include "engine/game.h"
#include "game/game.h"

namespace {

// Conversion toward zero that stays defined for any double (a saved speed
// can be anything): out-of-range values saturate, NaN gives 0.
int64_t Trunc(double v) {
    if (std::isnan(v)) return 0;
    // Just below 2^63, about 9.22e18, so the conversion back to int64_t stays defined.
    constexpr double kMax = 9.2e18;
    if (v >= kMax) return static_cast<int64_t>(kMax);
    if (v <= -kMax) return -static_cast<int64_t>(kMax);
    return static_cast<int64_t>(v);
}

uint32_t ToU32(int64_t v) { return static_cast<uint32_t>(static_cast<uint64_t>(v)); }

}  // namespace

uint32_t getGameClock() {
    ruaGame* game = ruaGame::Get();
    return game ? static_cast<uint32_t>(game->GetElapsedSeconds()) : 0;
}

CGameSpeed& CGameSpeed::GetInstance() {
    // Built on first use, which a timer's constructor may be; it therefore outlives static timers,
    // whose destructors still unregister here.
    static CGameSpeed speed;
    return speed;
}

void CGameSpeed::ResetFromSettings() { ResetFromSetting(CGame::GetInstance()->GetOptions().speedSetting); }

void CGameSpeed::ResetFromSetting(int speedSetting) {
    // A stored stop would leave a speed of 999 or more that nothing expects.
    speed_ = speedSetting >= kStop ? kNormal : speedSetting;
    previousSpeed_ = kNormal;
    lastChange_ = getGameClock();
    accumulated_ = 0;
    for (int i = 0; i < timerCount_; ++i) timers_[i]->Thaw();
}

bool CGameSpeed::Load(const uint8_t* region, size_t size) {
    ByteReader in(region, size);
    int32_t speed = in.I32(0);
    int32_t previous = in.I32(4);
    uint32_t lastChange = in.U32(8);
    uint32_t accumulated = in.U32(12);
    // Nothing is stored until all four values are read, so a short region leaves the speed
    // unchanged.
    if (!in.Ok()) return false;
    speed_ = speed;
    previousSpeed_ = previous;
    lastChange_ = lastChange;
    accumulated_ = accumulated;
    return true;
}

bool CGameSpeed::Save(uint8_t* region, size_t size) const {
    ByteWriter out(region, size);
    out.I32(0, speed_);
    out.I32(4, previousSpeed_);
    out.U32(8, lastChange_);
    out.U32(12, accumulated_);
    return out.Ok();
}

void CGameSpeed::RegisterTimer(CGameTimer* timer) {
    if (!timer || timerCount_ >= kMaxTimers) return;
    timers_[timerCount_++] = timer;
}

void CGameSpeed::UnregisterTimer(CGameTimer* timer) {
    for (int i = 0; i < timerCount_; ++i) {
        if (timers_[i] != timer) continue;
        // Closes the gap, because the loops over the timers expect the first timerCount_ entries
        // to be filled.
        for (int j = i + 1; j < timerCount_; ++j) timers_[j - 1] = timers_[j];
        timers_[--timerCount_] = nullptr;
        return;
    }
}

uint32_t CGameSpeed::GetClock() const {
    if (speed_ == 0) return accumulated_;
    float factor = static_cast<float>(GetFactor());
    int64_t elapsed = static_cast<int64_t>(getGameClock()) - static_cast<int64_t>(lastChange_);
    // At fast the factor is 3 / 6 = 0.5, so 10 elapsed seconds add 20 to the clock.
    return ToU32(static_cast<int64_t>(accumulated_) + Trunc(static_cast<double>(elapsed) / factor));
}

uint32_t CGameSpeed::GetPausedSeconds() const {
    if (speed_ != 0) return 0;
    return getGameClock() - lastChange_;
}

void CGameSpeed::SetSpeed(int speed) {
    if (speed <= 0) return;
    int target = speed >= kStop ? 0 : speed;
    // Stopping while stopped must not restart the stop: that would let every
    // timer run during the first part of it.
    if (target == speed_) return;

    uint32_t now = getGameClock();
    if (target == 0) {
        // Must run before speed_ becomes 0: from then on IsExpired no longer compares with the
        // clock and could not tell which timers had already run out.
        for (int i = 0; i < timerCount_; ++i) timers_[i]->FreezeIfExpired();
    } else {
        float ratio;
        int64_t offset;
        if (speed_ != 0) {
            // Scales the time left around now. From normal to fast at 1000, a timer due at 1060
            // has ratio 0.5 and offset 1000 - 500 = 500, so it becomes 530 + 500 = 1030: 30 real
            // seconds, still 60 scaled ones.
            ratio = static_cast<float>(target) / static_cast<float>(speed_);
            offset = static_cast<int64_t>(now) - Trunc(static_cast<double>(now) * ratio);
        } else {
            ratio = 1.0f;
            // Leaving a stop only shifts the due times by its length. The stop itself kept the old
            // time left, so a new speed other than the earlier one gives a different scaled rest.
            offset = static_cast<int64_t>(now) - static_cast<int64_t>(lastChange_);
        }
        for (int i = 0; i < timerCount_; ++i) {
            CGameTimer* t = timers_[i];
            if (t->IsSet() && !t->IsExpired() && !t->IsFrozen()) t->Rescale(offset, ratio);
            t->Thaw();
        }
    }
    // GetClock reads the old speed_ and lastChange_, so the total is taken before either is
    // replaced.
    accumulated_ = GetClock();
    lastChange_ = now;
    previousSpeed_ = speed_;
    speed_ = target;
}

CGameTimer::CGameTimer() { CGameSpeed::GetInstance().RegisterTimer(this); }

CGameTimer::~CGameTimer() { CGameSpeed::GetInstance().UnregisterTimer(this); }

void CGameTimer::Set(uint32_t due) {
    due_ = due;
    frozen_ = false;
}

void CGameTimer::Start(uint32_t seconds) {
    double factor = CGameSpeed::GetInstance().GetFactor();
    // At fast, 60 seconds become 30 on the game clock; while stopped the factor is 0 and the timer
    // is due at once.
    int64_t length = Trunc(static_cast<double>(static_cast<float>(seconds)) * factor);
    Set(ToU32(static_cast<int64_t>(getGameClock()) + length));
}

void CGameTimer::Extend(uint32_t seconds) {
    double factor = CGameSpeed::GetInstance().GetFactor();
    int64_t length = Trunc(static_cast<double>(static_cast<float>(seconds)) * factor);
    due_ = ToU32(static_cast<int64_t>(due_) + length);
}

bool CGameTimer::IsExpired() const {
    if (CGameSpeed::GetInstance().IsPaused()) return due_ == 0;
    return due_ < getGameClock();
}

uint32_t CGameTimer::GetSecondsLeft() const {
    const CGameSpeed& speed = CGameSpeed::GetInstance();
    if (speed.IsPaused()) return 0;
    uint32_t now = getGameClock();
    if (now >= due_) return 0;
    // The reverse of Start: 30 game-clock seconds at fast are 30 / 0.5 = 60 scaled ones. The pause
    // check above keeps the divisor from being 0.
    double left = static_cast<double>(static_cast<float>(due_ - now)) / speed.GetFactor();
    return ToU32(Trunc(left));
}

void CGameTimer::Rescale(int64_t offset, float ratio) {
    due_ = ToU32(Trunc(static_cast<double>(due_) * ratio) + offset);
}

void CGameTimer::FreezeIfExpired() {
    if (IsSet() && IsExpired()) frozen_ = true;
}
