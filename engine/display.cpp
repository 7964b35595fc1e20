#include "engine/display.h"

#include "platform/os/clock.h"
#include "platform/os/single_instance.h"

namespace {

constexpr uint32_t kFrameMs = 1000 / 30;

class ruaDisplayImpl : public ruaDisplay {
public:
    ruaDisplayImpl(int width, int height) : width_(width), height_(height) {
        nextFrame_ = plat::GetClock().Millis() + kFrameMs;
        if (plat::SingleInstance* instance = plat::GetRunningInstance())
            instance->Listen();
    }

    void SetFrameRate(int) override {}

    void Present() override {
        plat::Clock& clock = plat::GetClock();
        int32_t wait = static_cast<int32_t>(nextFrame_ - clock.Millis());
        if (wait > 0)
            clock.SleepMs(static_cast<uint32_t>(wait));
        nextFrame_ += kFrameMs;
        // After a long stall, restart the schedule instead of racing to catch up.
        if (static_cast<int32_t>(clock.Millis() - nextFrame_) > static_cast<int32_t>(kFrameMs))
            nextFrame_ = clock.Millis() + kFrameMs;
        if (plat::SingleInstance* instance = plat::GetRunningInstance())
            if (instance->PollRaise())
                ++raiseRequests_;
    }

    int RaiseRequests() const { return raiseRequests_; }

    bool IsQuitting() override { return quitting_; }
    void RequestQuit() override { quitting_ = true; }
    int GetWidth() override { return width_; }
    int GetHeight() override { return height_; }

private:
    int width_;
    int height_;
    uint32_t nextFrame_ = 0;
    bool quitting_ = false;
    int raiseRequests_ = 0;
};

ruaDisplay* g_display = nullptr;

}  // namespace

ruaDisplay* ruaDisplay::Create(int width, int height, const char*, bool, int) {
    if (!g_display)
        g_display = new ruaDisplayImpl(width, height);
    return g_display;
}

ruaDisplay* ruaDisplay::Get() { return g_display; }

void ruaDisplay::Destroy() {
    delete g_display;
    g_display = nullptr;
}
