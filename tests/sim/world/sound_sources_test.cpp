/*
 * Drives the world's sound sources from Add through repeated Update calls and checks which sounds
 * the bank then plays and how loudly. Add hands back a handle to a slot holding position, kind,
 * owner and chance; Update weighs a slot's distance to the view's centre and starts or stops its
 * sound in the bank or sets its volume. Moving the camera, the source or the clock between updates
 * changes the outcome. Sources and bank are shared singletons, so the fixture loads the bank
 * before a test and unloads it afterwards.
 */
#include "sim/world/sound_sources.h"

#include <gtest/gtest.h>

#include "engine/sound.h"
#include "game/camera.h"
#include "game/sound_bank.h"
#include "tests/sim/world/effects_fixture.h"

namespace {

// The view's centre is the listener: (500, 242) with the camera at the origin.
constexpr int kCx = 500;
constexpr int kCy = 242;

class SoundSourcesTest : public effects_test::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        StartIsland();
        game.soundsFolder = home.Path();
        // Only these four sounds get a file here, and the files must be on disk before LoadAll
        // reads the folder.
        for (int id : {int(eSound_Bird1b), int(eSound_Fire), int(eSound_Splash1), int(eSound_Rain)})
            ASSERT_TRUE(effects_test::WriteWav(home.Path() + kSoundTable[id].file));
        bank->LoadAll();
    }
    void TearDown() override {
        // The bank is unloaded while the base fixture's setup still stands.
        bank->UnloadAll();
        EffectsTest::TearDown();
    }
    float Volume(int sound) { return bank->GetSoundFx(sound)->GetVolume(); }

    CSoundBank* bank = CSoundBank::GetInstance();
    CSoundSources& sources = CSoundSources::GetInstance();
};

TEST_F(SoundSourcesTest, AddingSources) {
    int a = sources.Add(eSound_Fire, 7, eSource_Looped, 10, 20, 5.0f, 0.4f);
    ASSERT_EQ(CSoundSources::Handles::SlotOf(a), 0);
    // A looped source belongs to nobody and rolls no chance.
    EXPECT_EQ(sources.GetSource(a)->owner, -1);
    EXPECT_EQ(sources.GetSource(a)->chance, 0.0f);
    // The same sound at the same point: the first slot, unchanged.
    EXPECT_EQ(sources.Add(eSound_Fire, 3, eSource_OneShot, 10, 20, 0.0f, 1.0f), a);
    EXPECT_EQ(sources.GetSource(a)->kind, eSource_Looped);
    EXPECT_EQ(CSoundSources::Handles::SlotOf(sources.Add(eSound_Fire, 3, eSource_Random, 10, 21, 2.5f, 1.0f)), 1);
    EXPECT_EQ(sources.GetSource(1)->owner, 3);
    EXPECT_EQ(sources.GetSource(1)->chance, 2.5f);
    // Unknown kinds and sounds take no slot.
    EXPECT_EQ(sources.Add(eSound_Fire, 3, 3, 0, 0, 0.0f, 1.0f), -1);
    EXPECT_EQ(sources.Add(-1, 3, eSource_Looped, 0, 0, 0.0f, 1.0f), -1);
    EXPECT_EQ(sources.Add(kSoundCount, 3, eSource_Looped, 0, 0, 0.0f, 1.0f), -1);
    EXPECT_FALSE(sources.GetSource(2)->inUse);
    // The 101st source has no room.
    for (int i = 2; i < CSoundSources::kMaxSources; ++i)
        ASSERT_EQ(CSoundSources::Handles::SlotOf(sources.Add(eSound_Bird1b, -1, eSource_Looped, i, 0, 0.0f, 1.0f)), i);
    EXPECT_EQ(sources.Add(eSound_Bird1b, -1, eSource_Looped, 5000, 0, 0.0f, 1.0f), -1);
    // Release and MoveTo must ignore slots outside the table, and GetSource answers null past its
    // end.
    sources.Release(-1);
    sources.Release(CSoundSources::kMaxSources);
    sources.MoveTo(CSoundSources::kMaxSources, 0, 0);
    EXPECT_EQ(sources.GetSource(CSoundSources::kMaxSources), nullptr);
}

TEST_F(SoundSourcesTest, VolumeFollowsTheDistanceFromTheViewCentre) {
    // Away from the listener the volume is the source's own level times 200 / distance: a level of
    // 0.2 gives 0.133 at 300 pixels and 0.2 at 200.
    int s = sources.Add(eSound_Fire, -1, eSource_Looped, kCx + 300, kCy, 0.0f, 0.2f);
    sources.Update();
    EXPECT_TRUE(sources.GetSource(s)->playing);
    EXPECT_TRUE(bank->IsPlaying(eSound_Fire));
    EXPECT_NEAR(Volume(eSound_Fire), 0.2f * 200 / 300, 1e-4);
    // The view scrolls 100 pixels towards it.
    CCamera::GetInstance().JumpTo(100, 0);
    sources.Update();
    EXPECT_NEAR(Volume(eSound_Fire), 0.2f, 1e-4);
    // At the listener's own point: full volume.
    sources.MoveTo(s, kCx + 100, kCy);
    sources.Update();
    EXPECT_FLOAT_EQ(Volume(eSound_Fire), 1.0f);
    // 500 pixels off (0.08): it stops, and stays quiet.
    sources.MoveTo(s, kCx + 600, kCy);
    sources.Update();
    EXPECT_FALSE(sources.GetSource(s)->playing);
    EXPECT_FALSE(bank->IsPlaying(eSound_Fire));
    sources.Update();
    EXPECT_FALSE(bank->IsPlaying(eSound_Fire));

    // The camera is still at (100, 0), so this point is about 510 pixels off; 0.2 * 200 / 510 is
    // 0.078, too quiet to start.
    int quiet = sources.Add(eSound_Bird1b, -1, eSource_Looped, kCx, kCy + 500, 0.0f, 0.2f);
    sources.Update();
    EXPECT_FALSE(sources.GetSource(quiet)->playing);
}

TEST_F(SoundSourcesTest, AOneShotWaitsForTheViewThenPlaysOnceAndFreesItsSlot) {
    // 2300 pixels from the view's centre: 0.087, out of hearing.
    int s = sources.Add(eSound_Splash1, 4, eSource_OneShot, 2000, 2000, 0.0f, 1.0f);
    for (int i = 0; i < 5; ++i) sources.Update();
    EXPECT_TRUE(sources.GetSource(s)->inUse);
    EXPECT_FALSE(bank->IsPlaying(eSound_Splash1));
    // The listener moves to (1753, 1815), about 309 pixels from the source, which lifts the volume
    // to about 0.65.
    CCamera::GetInstance().JumpTo(1253, 1573);
    sources.Update();
    EXPECT_TRUE(bank->IsPlaying(eSound_Splash1));
    EXPECT_FALSE(sources.GetSource(s)->inUse);
    // Its owner can still stop it while it sounds.
    sources.StopOwner(4);
    EXPECT_FALSE(bank->IsPlaying(eSound_Splash1));
}

TEST_F(SoundSourcesTest, FogHushesTheRandomSoundsOnly) {
    // A chance of 0 means no roll has to succeed: the random source starts on the first audible
    // update that allows it.
    int random = sources.Add(eSound_Bird1b, -1, eSource_Random, kCx, kCy, 0.0f, 1.0f);
    int looped = sources.Add(eSound_Fire, -1, eSource_Looped, kCx, kCy, 0.0f, 1.0f);
    sources.SuppressRandom();
    sources.Update();
    EXPECT_FALSE(sources.GetSource(random)->playing);
    EXPECT_TRUE(sources.GetSource(looped)->playing);
    EXPECT_FALSE(bank->IsPlaying(eSound_Bird1b));
    sources.AllowRandom();
    sources.Update();
    EXPECT_TRUE(sources.GetSource(random)->playing);
    EXPECT_TRUE(bank->IsPlaying(eSound_Bird1b));
}

TEST_F(SoundSourcesTest, ARollingSourceStartsAtMostOnceASecond) {
    // Chance 100: every roll succeeds (one draw each).
    int s = sources.Add(eSound_Bird1b, -1, eSource_Random, kCx, kCy, 100.0f, 1.0f);
    sources.Update();
    EXPECT_TRUE(sources.GetSource(s)->playing);
    // Out of hearing and back within the same second: no new start.
    sources.MoveTo(s, kCx + 5000, kCy);
    sources.Update();
    sources.MoveTo(s, kCx, kCy);
    sources.Update();
    EXPECT_FALSE(sources.GetSource(s)->playing);
    clock.AdvanceMs(1000);
    sources.Update();
    EXPECT_TRUE(sources.GetSource(s)->playing);
    // The first source rolls 4999 (49, below 100), the second 9999 (99, not below 50).
    sources.StopOwner(-1);
    clock.AdvanceMs(1000);
    int half = sources.Add(eSound_Fire, -1, eSource_Random, kCx, kCy + 1, 50.0f, 1.0f);
    rand.Push({4999, 9999});
    sources.Update();
    EXPECT_TRUE(sources.GetSource(s)->playing);
    EXPECT_FALSE(sources.GetSource(half)->playing);
}

TEST_F(SoundSourcesTest, OwnersStopAndRemoveTheirSounds) {
    int mine = sources.Add(eSound_Bird1b, 9, eSource_Random, kCx, kCy, 0.0f, 1.0f);
    int other = sources.Add(eSound_Fire, 2, eSource_Random, kCx, kCy, 0.0f, 1.0f);
    int rain = sources.Add(eSound_Rain, -1, eSource_Looped, kCx, kCy, 0.0f, 1.0f);
    sources.Update();
    // Stopping an owner silences its sounds but keeps the slots, so a looped source such as the
    // rain sounds again at the next Update. Removing an owner frees the slots.
    sources.StopOwner(9);
    EXPECT_FALSE(bank->IsPlaying(eSound_Bird1b));
    EXPECT_TRUE(bank->IsPlaying(eSound_Fire));
    EXPECT_TRUE(sources.GetSource(mine)->inUse);
    EXPECT_FALSE(sources.GetSource(mine)->playing);
    // -1: every slot; they all stay.
    sources.StopOwner(-1);
    EXPECT_FALSE(bank->IsPlaying(eSound_Fire));
    EXPECT_FALSE(bank->IsPlaying(eSound_Rain));
    EXPECT_TRUE(sources.GetSource(rain)->inUse);
    sources.RemoveOwner(2);
    EXPECT_FALSE(sources.GetSource(other)->inUse);
    EXPECT_TRUE(sources.GetSource(mine)->inUse);
    sources.Update();
    EXPECT_TRUE(bank->IsPlaying(eSound_Rain));
    sources.RemoveSound(eSound_Rain);
    EXPECT_FALSE(sources.GetSource(rain)->inUse);
    EXPECT_FALSE(bank->IsPlaying(eSound_Rain));
    // Through the attachment interface a villager's sound follows and ends.
    CVillagerAttachment& attachment = sources;
    attachment.OnMove(mine, 11, 12);
    EXPECT_EQ(sources.GetSource(mine)->position, ruaPoint(11, 12));
    attachment.Release(mine);
    EXPECT_FALSE(sources.GetSource(mine)->inUse);
}

TEST_F(SoundSourcesTest, AHandleKeptOverAClearOrAReusedSlotReleasesNothing) {
    // The rain lands in the slot the old handle points to, so the slot number alone cannot tell
    // the two apart. The stale handle must neither move nor release the new source.
    const int kept = sources.Add(eSound_Fire, 3, eSource_Looped, kCx, kCy, 0.0f, 1.0f);
    sources.Clear();
    const int waterfall = sources.Add(eSound_Rain, -1, eSource_Looped, kCx, kCy, 0.0f, 1.0f);
    ASSERT_EQ(CSoundSources::Handles::SlotOf(waterfall), CSoundSources::Handles::SlotOf(kept));
    sources.Update();
    ASSERT_TRUE(bank->IsPlaying(eSound_Rain));
    sources.MoveTo(kept, 5000, 5000);
    sources.Release(kept);
    EXPECT_TRUE(sources.GetSource(waterfall)->inUse);
    EXPECT_EQ(sources.GetSource(waterfall)->position, ruaPoint(kCx, kCy));
    EXPECT_TRUE(bank->IsPlaying(eSound_Rain));
    // A one-shot's handle stops it while it sounds, until its slot is
    // someone else's.
    const int splash = sources.Add(eSound_Splash1, -1, eSource_OneShot, kCx, kCy + 1, 0.0f, 1.0f);
    sources.Update();
    ASSERT_FALSE(sources.GetSource(splash)->inUse);
    sources.Release(splash);
    EXPECT_FALSE(bank->IsPlaying(eSound_Splash1));
    const int bird = sources.Add(eSound_Bird1b, -1, eSource_Looped, kCx, kCy + 2, 0.0f, 1.0f);
    ASSERT_EQ(CSoundSources::Handles::SlotOf(bird), CSoundSources::Handles::SlotOf(splash));
    sources.Release(splash);
    EXPECT_TRUE(sources.GetSource(bird)->inUse);
}

}  // namespace
