#include "sim/world/particles.h"

#include <gtest/gtest.h>

#include "engine/timing.h"
#include "game/draw_queue.h"
#include "platform/gfx/blit.h"
#include "tests/sim/world/effects_fixture.h"

namespace {

class ParticlesTest : public effects_test::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        particles.Clear();
        particles.LoadImages();
        CParticleEmitters::GetInstance().Clear();
    }
    // Calls Update until one more animation step has happened.
    void StepOnce() {
        for (int i = 0; i < CParticles::kStepPeriod; ++i) particles.Update();
    }
    const CParticle& P(int i) { return *particles.GetParticle(i); }
    static int SlotOf(int handle) { return CParticles::Handles::SlotOf(handle); }

    CParticles& particles = CParticles::GetInstance();
};

TEST_F(ParticlesTest, AmbientKindsStayInTheFirstSlots) {
    int handles[CParticles::kAmbientSlots];
    for (int i = 0; i < CParticles::kAmbientSlots; ++i) {
        handles[i] = particles.AddSimple(20, 0, 0);
        ASSERT_EQ(SlotOf(handles[i]), i);
    }
    EXPECT_EQ(particles.AddSimple(20, 0, 0), -1);
    EXPECT_EQ(particles.AddSimple(19, 0, 0), -1);
    EXPECT_EQ(particles.AddSimple(2, 0, 0), -1);
    EXPECT_EQ(SlotOf(particles.AddSimple(4, 0, 0)), 101);
    // A freed early slot takes ambience again.
    particles.Release(handles[7]);
    EXPECT_EQ(SlotOf(particles.AddSimple(19, 0, 0)), 7);
    EXPECT_EQ(particles.CountKind(20), 100);

    // The whole pool full: every kind is refused; kinds outside the table always are.
    for (int i = 102; i < CParticles::kMaxParticles; ++i) ASSERT_EQ(SlotOf(particles.AddSimple(4, 0, 0)), i);
    EXPECT_EQ(particles.AddSimple(4, 0, 0), -1);
    particles.Clear();
    EXPECT_EQ(particles.AddSimple(27, 0, 0), -1);
    EXPECT_EQ(particles.AddSimple(-1, 0, 0), -1);
    particles.Release(-1);
    particles.Release(CParticles::kMaxParticles);
    particles.MoveTo(CParticles::kMaxParticles, 1, 1);
}

TEST_F(ParticlesTest, StepsHappenOnOneCallInSeven) {
    int i = particles.Add(3, 0, 0, 1, false, eMotion_Rise, 7, false);
    for (int call = 1; call <= 6; ++call) {
        particles.Update();
        EXPECT_EQ(P(i).frame, 0) << call;
    }
    particles.Update();
    EXPECT_EQ(P(i).frame, 1);
    EXPECT_EQ(P(i).offset, ruaPoint(0, -2));
    EXPECT_EQ(particles.GetStepCounter(), 0);
    particles.Update();
    EXPECT_EQ(P(i).frame, 1);
}

// Frames shown after each of the first four steps, by frame delay.
TEST_F(ParticlesTest, FrameDelayRule) {
    struct Case {
        int delay;
        int frames[4];
    } cases[] = {
        {1, {1, 2, 3, 4}},
        {0, {1, 2, 3, 4}},  // a delay of 0 still animates
        {2, {0, 1, 1, 2}},
        {-1, {2, 4, 6, 8}},
        {-3, {4, 8, 12, 16}},
    };
    for (const Case& c : cases) {
        particles.Clear();
        int i = particles.Add(10, 0, 0, c.delay, false, eMotion_None, 7, false);  // 36 frames
        for (int s = 0; s < 4; ++s) {
            StepOnce();
            EXPECT_EQ(P(i).frame, c.frames[s]) << "delay " << c.delay << " step " << s;
        }
    }
}

TEST_F(ParticlesTest, MotionsAndTheEndOfAStrip) {
    int rise = particles.Add(3, 0, 0, 1, false, eMotion_Rise, 7, false);
    int fall = particles.Add(3, 0, 0, 1, false, eMotion_Fall, 7, false);
    int fast = particles.Add(3, 0, 0, 1, false, eMotion_FastRise, 7, false);
    int still = particles.Add(3, 0, 0, 1, false, 3, 7, false);
    int looped = particles.Add(3, 0, 0, 1, true, eMotion_Rise, 7, false);
    for (int s = 0; s < 9; ++s) StepOnce();
    EXPECT_EQ(P(rise).offset, ruaPoint(0, -18));
    EXPECT_EQ(P(fall).offset, ruaPoint(0, 18));
    EXPECT_EQ(P(fast).offset, ruaPoint(0, -90));
    EXPECT_EQ(P(still).offset, ruaPoint(0, 0));
    // The tenth step runs off the ten-frame strip: the plain ones are freed
    // without moving again, the looping one starts over from where it began.
    StepOnce();
    EXPECT_EQ(P(rise).kind, -1);
    EXPECT_EQ(P(still).kind, -1);
    EXPECT_EQ(P(looped).kind, 3);
    EXPECT_EQ(P(looped).frame, 0);
    EXPECT_EQ(P(looped).offset, ruaPoint(0, 0));
}

TEST_F(ParticlesTest, ALoopingThrownParticleRestartsWithoutVelocity) {
    rand.Push({13, 4});  // velocity x = 13 - 10, then y = 4 - 10
    int i = particles.Add(4, 100, 200, 1, true, eMotion_Thrown, 7, false);  // dust: 9 frames
    EXPECT_EQ(P(i).velocity, ruaPoint(3, -6));
    StepOnce();
    EXPECT_EQ(P(i).offset, ruaPoint(3, -6));
    EXPECT_EQ(P(i).velocity, ruaPoint(3, -5));
    for (int s = 1; s < 9; ++s) StepOnce();  // the ninth step ends the first pass
    EXPECT_EQ(P(i).frame, 0);
    EXPECT_EQ(P(i).offset, ruaPoint(0, 0));
    EXPECT_EQ(P(i).velocity, ruaPoint(0, 0));
    StepOnce();
    StepOnce();
    EXPECT_EQ(P(i).offset, ruaPoint(0, 1));  // it only falls now: 0, then 1
    EXPECT_EQ(P(i).velocity, ruaPoint(0, 2));
}

TEST_F(ParticlesTest, IconKindsTakeTheSeventhArgumentAsTheirIcon) {
    int icon = particles.Add(14, 0, 0, 1, false, 5, 7, false);
    EXPECT_EQ(P(icon).fixedFrame, 5);
    EXPECT_EQ(P(icon).motion, eMotion_None);
    // An icon of 2 still draws the thrown velocity, before the kind's rule.
    rand.Push({0, 19});
    int thrownIcon = particles.Add(18, 0, 0, 1, false, 2, 7, false);
    EXPECT_EQ(P(thrownIcon).fixedFrame, 2);
    EXPECT_EQ(P(thrownIcon).motion, eMotion_None);
    EXPECT_EQ(P(thrownIcon).velocity, ruaPoint(-10, 9));
    StepOnce();
    EXPECT_EQ(P(thrownIcon).offset, ruaPoint(0, 0));
    // Freed after its kind's 39 frames.
    for (int s = 1; s < 38; ++s) StepOnce();
    EXPECT_EQ(P(icon).kind, 14);
    StepOnce();
    EXPECT_EQ(P(icon).kind, -1);
}

TEST_F(ParticlesTest, KindsWithARandomStartDrawTheirFirstFrame) {
    rand.Push({13});
    int fire = particles.Add(9, 0, 0, 1, false, eMotion_None, 6, false);
    EXPECT_EQ(P(fire).frame, 13 % 8);
    EXPECT_EQ(rand.Left(), 0u);
    int plain = particles.Add(3, 0, 0, 1, false, eMotion_None, 7, false);
    EXPECT_EQ(P(plain).frame, 0);
}

TEST_F(ParticlesTest, ReefFishScatterInsideTheSquareOnly) {
    rand.Push({});
    int near = particles.Add(22, 400, 300, 1, true, eMotion_None, 2, false);  // 30 frames
    int edge = particles.Add(24, 500, 200, 1, true, eMotion_None, 2, false);  // 50 frames, on the corner
    int past = particles.Add(23, 501, 300, 1, true, eMotion_None, 2, false);
    int other = particles.Add(4, 400, 300, 1, true, eMotion_None, 2, false);
    particles.ScatterReefFish(400, 300);
    EXPECT_EQ(P(near).frame, 16);
    EXPECT_EQ(P(near).frameDelay, -3);
    EXPECT_EQ(P(edge).frame, 26);
    EXPECT_EQ(P(edge).frameDelay, -5);
    EXPECT_EQ(P(past).frame, 0);
    EXPECT_EQ(P(past).frameDelay, 1);
    EXPECT_EQ(P(other).frame, 0);
    // Already past half way: one frame on.
    particles.ScatterReefFish(400, 300);
    EXPECT_EQ(P(near).frame, 17);
}

TEST_F(ParticlesTest, RemoveKindAndCount) {
    particles.AddSimple(4, 0, 0);
    particles.AddSimple(5, 0, 0);
    particles.AddSimple(4, 0, 0);
    EXPECT_EQ(particles.CountKind(4), 2);
    particles.RemoveKind(4);
    EXPECT_EQ(particles.CountKind(4), 0);
    EXPECT_EQ(particles.CountKind(5), 1);
    EXPECT_EQ(particles.CountKind(-1), 0);
}

// Queued heights: the kind's depth offset, else one frame's height, halved
// for a centred particle; the top layer is never queued.
TEST_F(ParticlesTest, QueueDrawKeys) {
    WritePicture(eImage_Dust2, 10, 24, [](int) { return 0xFFFF; });
    WritePicture(eImage_Firestrip, 8, 8, [](int) { return 0xF800; });
    CImageManager::Destroy();
    particles.LoadImages();
    rand.Push({0});
    particles.Add(4, 0, 100, 1, false, eMotion_None, 7, false);
    particles.Add(4, 0, 100, 1, false, eMotion_None, 3, true);
    particles.Add(9, 0, 100, 1, false, eMotion_None, 6, true);
    particles.Add(4, 0, 100, 1, false, eMotion_None, CParticles::kTopLayer, false);

    std::vector<int> drawn;
    static std::vector<int>* sink;
    sink = &drawn;
    CDrawQueue& queue = CDrawQueue::GetInstance();
    queue.Begin(0, 0, 1.0f);
    particles.QueueDraw();
    EXPECT_EQ(queue.GetCount(), 3);
    // Keys: layer 3 + 112, layer 6 + 205, layer 7 + 124, so that order.
    queue.SetDrawer(eDraw_Particle, [](int index, bool) { sink->push_back(index); });
    queue.Flush();
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 0}));
    queue.SetDrawer(eDraw_Particle, [](int index, bool) { CParticles::GetInstance().DrawItem(index); });
}

TEST_F(ParticlesTest, DrawingThroughTheQueueAndOnTheTopLayer) {
    // Frame f of the sparkle strip is a flat colour of its own.
    const uint16_t colours[10] = {0x001F, 0x07E0, 0xF800, 0xFFE0, 0xF81F, 0x07FF, 0x8410, 0x4208, 0xC618, 0x2104};
    WritePicture(eImage_Sparklestrip, 10, 10, [&](int f) { return colours[f]; });
    WritePicture(eImage_Carrying, 10, 10, [](int) { return 0xFFFF; });
    CImageManager::Destroy();
    particles.LoadImages();

    particles.Add(3, 100, 100, 1, false, eMotion_Fall, 7, true);  // centred: drawn from (95, 95)
    particles.Add(3, 300, 300, 1, false, eMotion_None, CParticles::kTopLayer, false);
    int icon = particles.Add(14, 500, 100, 1, false, 5, 7, false);
    StepOnce();
    StepOnce();
    ClearScreen();
    CDrawQueue& queue = CDrawQueue::GetInstance();
    queue.Begin(-50, 0, 1.0f);  // the view moved 50 pixels along the world
    particles.QueueDraw();
    queue.Flush();
    EXPECT_EQ(PixelAt(45, 99), colours[2]);  // frame 2, moved down 4 pixels
    EXPECT_EQ(PixelAt(45, 98), 0);
    EXPECT_EQ(PixelAt(300, 300), 0);  // the top layer waits for its own call
    particles.DrawTopLayer();
    EXPECT_EQ(PixelAt(300, 300), colours[2]);
    EXPECT_EQ(PixelAt(350, 300), 0);  // screen pixels: no view offset

    // The icon fades by a tenth a step: 0.8 after two steps.
    uint16_t grey = PixelAt(455, 105);
    EXPECT_NEAR((grey >> 11) * 255 / 31, 0.8 * 255, 12);
    for (int s = 0; s < 8; ++s) StepOnce();
    ClearScreen();
    queue.Begin(-50, 0, 1.0f);
    particles.QueueDraw();
    queue.Flush();
    EXPECT_EQ(P(icon).kind, 14);
    EXPECT_EQ(PixelAt(455, 105), 0);  // fully faded, still alive until frame 39
}

// --- emitters ---

class EmittersTest : public ParticlesTest {
protected:
    CParticleEmitters& emitters = CParticleEmitters::GetInstance();
};

TEST_F(EmittersTest, RateTwentyEmitsEvery1250To1749MsAndEndsAfterItsCount) {
    clock.AdvanceMs(1000);
    const uint32_t start = getTimeMs();
    int e = emitters.Add(400, 300, 20, 21, 3);
    ASSERT_EQ(SlotOf(e), 0);
    // First emission at once: wait 1250 + 499, then the offsets y 4, x 2, delay 1 + 1.
    rand.Push({499, 4, 2, 1});
    emitters.Update();
    EXPECT_EQ(emitters.GetEmitter(e)->nextTime, start + 1250 + 499);
    ASSERT_EQ(particles.CountKind(21), 1);
    const CParticle& smoke = P(0);
    EXPECT_EQ(smoke.position, ruaPoint(400 + 2 - 60, 300 + 4 - 60));
    EXPECT_EQ(smoke.frameDelay, 2);
    EXPECT_EQ(smoke.motion, eMotion_FastRise);
    EXPECT_EQ(smoke.layer, 7);
    EXPECT_EQ(emitters.GetEmitter(e)->remaining, 2);

    clock.AdvanceMs(1749);  // now equals the next time: not yet
    emitters.Update();
    EXPECT_EQ(particles.CountKind(21), 1);
    clock.AdvanceMs(1);
    rand.Push({0});
    emitters.Update();
    EXPECT_EQ(particles.CountKind(21), 2);
    EXPECT_EQ(emitters.GetEmitter(e)->nextTime, start + 1750 + 1250);
    clock.AdvanceMs(1251);
    emitters.Update();
    EXPECT_EQ(particles.CountKind(21), 3);
    EXPECT_FALSE(emitters.GetEmitter(e)->inUse);
    EXPECT_EQ(SlotOf(emitters.Add(0, 0, 5, 21, 0)), 0);  // the freed place is taken again
}

TEST_F(EmittersTest, PausedEmittersNeitherEmitNorEnd) {
    clock.AdvanceMs(5000);
    int paused = emitters.Add(0, 0, 0, 21, 1);
    int negative = emitters.Add(0, 0, -4, 21, 1);
    int endless = emitters.Add(0, 0, 10000, 4, 0);
    for (int i = 0; i < 5; ++i) {
        emitters.Update();
        clock.AdvanceMs(10);
    }
    EXPECT_EQ(particles.CountKind(21), 0);
    EXPECT_TRUE(emitters.GetEmitter(paused)->inUse);
    EXPECT_TRUE(emitters.GetEmitter(negative)->inUse);
    // Rate 10000: every 2 ms and a draw bound of 1; without end.
    EXPECT_EQ(particles.CountKind(4), 5);
    EXPECT_TRUE(emitters.GetEmitter(endless)->inUse);
    emitters.SetRate(paused, 100);
    emitters.Update();
    EXPECT_EQ(particles.CountKind(21), 1);
    EXPECT_FALSE(emitters.GetEmitter(paused)->inUse);
}

TEST_F(EmittersTest, SixteenEmittersAndHandlesOutOfRange) {
    int handles[CParticleEmitters::kMaxEmitters];
    for (int i = 0; i < CParticleEmitters::kMaxEmitters; ++i) {
        handles[i] = emitters.Add(i, i, 1, 21, 0);
        ASSERT_EQ(SlotOf(handles[i]), i);
    }
    EXPECT_EQ(emitters.Add(0, 0, 1, 21, 0), -1);
    emitters.MoveTo(handles[3], 70, 80);
    EXPECT_EQ(emitters.GetEmitter(3)->position, ruaPoint(70, 80));
    // Plain slot numbers, none and values past the pool name nothing.
    for (int stray : {-1, 3, 16, 1 << 30}) {
        emitters.Release(stray);
        emitters.SetRate(stray, 5);
        emitters.MoveTo(stray, 0, 0);
    }
    EXPECT_TRUE(emitters.GetEmitter(3)->inUse);
    EXPECT_EQ(emitters.GetEmitter(3)->position, ruaPoint(70, 80));
    EXPECT_EQ(emitters.GetEmitter(3)->rate, 1);
    // Through the attachment interface, as a villager carries one.
    CVillagerAttachment& attachment = emitters;
    attachment.OnMove(handles[5], 11, 12);
    EXPECT_EQ(emitters.GetEmitter(5)->position, ruaPoint(11, 12));
    attachment.Release(handles[5]);
    EXPECT_FALSE(emitters.GetEmitter(5)->inUse);
    EXPECT_EQ(emitters.GetEmitter(16), nullptr);
}

TEST_F(EmittersTest, HandlesKeptOverAClearOrAReusedSlotTouchNothing) {
    // The waterfall's case: a part keeps its handles, the game screen clears
    // the pools, and others take the freed slots.
    const int particle = particles.AddSimple(4, 10, 10);
    const int emitter = emitters.Add(10, 10, 5, 21, 0);
    particles.Clear();
    emitters.Clear();
    const int otherParticle = particles.AddSimple(4, 50, 60);
    const int otherEmitter = emitters.Add(50, 60, 5, 21, 0);
    ASSERT_EQ(SlotOf(otherParticle), SlotOf(particle));
    ASSERT_EQ(SlotOf(otherEmitter), SlotOf(emitter));
    EXPECT_NE(otherParticle, particle);
    particles.MoveTo(particle, 1, 2);
    particles.Release(particle);
    emitters.MoveTo(emitter, 1, 2);
    emitters.SetRate(emitter, 0);
    emitters.Release(emitter);
    EXPECT_EQ(P(SlotOf(otherParticle)).kind, 4);
    EXPECT_EQ(P(SlotOf(otherParticle)).position, ruaPoint(50, 60));
    EXPECT_TRUE(emitters.GetEmitter(otherEmitter)->inUse);
    EXPECT_EQ(emitters.GetEmitter(otherEmitter)->position, ruaPoint(50, 60));
    EXPECT_EQ(emitters.GetEmitter(otherEmitter)->rate, 5);
    // A particle that ended by itself: its slot's next item is safe from
    // the old handle too.
    particles.Clear();
    const int once = particles.AddSimple(4, 0, 0);
    for (int step = 0; step < 20; ++step) StepOnce();
    ASSERT_EQ(particles.CountKind(4), 0);
    const int next = particles.AddSimple(4, 5, 5);
    particles.Release(once);
    EXPECT_EQ(P(SlotOf(next)).kind, 4);
    // The new handles work.
    particles.Release(otherParticle);
    emitters.Release(otherEmitter);
    EXPECT_FALSE(emitters.GetEmitter(otherEmitter)->inUse);
}

}  // namespace
