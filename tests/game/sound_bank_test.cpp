/*
 * Tests the sound bank with short generated wave files and a virtual clock, so a sound runs out
 * only when a test advances the time. The fixture writes files for a few effects and leaves the
 * rest missing; the tests then play through the bank and read volumes and activity back from the
 * sound layer's channels. The bank is one shared object that outlives each test, so TearDown must
 * unload it and put its master volume back to 1.
 */
#include "game/sound_bank.h"

#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/sound.h"
#include "platform/os/clock.h"
#include "platform/sound/fsound.h"
#include "tests/support/sound_files.h"
#include "tests/support/sound_game.h"
#include "tests/support/temp_dir.h"

using testing_support::ReadText;
using testing_support::SoundGame;
using testing_support::UserDataDir;

namespace {

// A sounds folder with a one-second file for a few of the effects; all the
// others are missing.
class SoundBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int id : {int(eSound_Beaker), int(eSound_Fire), int(eSound_SmokingStick), int(eSound_Bongo4),
                       int(eSound_Bongo8), int(eSound_Narrator_Intro1)})
            testing_support::WriteWavSine(home.Path() + kSoundTable[id].file, 44100);
        ruaLog::Create((home.Path() + "ruaLog.txt").c_str(), false);
    }
    void TearDown() override {
        bank->UnloadAll();
        bank->SetMasterVolume(1.0f);
        ruaInputManager::Destroy();
        ruaLog::Destroy();
    }
    static int LatestVolume() { return FSOUND_GetVolume(plat::sound::LatestChannel()); }

    // The order of these members matters: the folder must exist before game is constructed with
    // its path, and it is destroyed after game.
    UserDataDir home;
    plat::ScopedVirtualClock clock;
    SoundGame game{home.Path()};
    CSoundBank* bank = CSoundBank::GetInstance();
};

TEST_F(SoundBankTest, LoadAllLeavesTheNarrationsForTheirFirstPlay) {
    bank->LoadAll();
    EXPECT_NE(bank->GetSoundFx(eSound_Beaker), nullptr);
    // Shared files: each id loads its own copy.
    ASSERT_NE(bank->GetSoundFx(eSound_Fire), nullptr);
    EXPECT_NE(bank->GetSoundFx(eSound_Fire), bank->GetSoundFx(eSound_SmokingStick));
    EXPECT_EQ(bank->GetSoundFx(eSound_Narrator_Intro1), nullptr);
    EXPECT_EQ(bank->GetSoundFx(kSoundCount), nullptr);
    EXPECT_EQ(bank->GetSoundFx(-1), nullptr);

    // Playing a narration loads it on demand, and after an Unload the next play has to load it
    // again.
    bank->Play(eSound_Narrator_Intro1);
    ASSERT_NE(bank->GetSoundFx(eSound_Narrator_Intro1), nullptr);
    EXPECT_TRUE(bank->IsPlaying(eSound_Narrator_Intro1));
    bank->Unload(eSound_Narrator_Intro1);
    EXPECT_EQ(bank->GetSoundFx(eSound_Narrator_Intro1), nullptr);
    EXPECT_FALSE(bank->IsPlaying(eSound_Narrator_Intro1));
    bank->PlayAtVolume(eSound_Narrator_Intro1, 0.5f);
    EXPECT_TRUE(bank->IsPlaying(eSound_Narrator_Intro1));

    // A missing file: logged at load, then silent.
    EXPECT_NE(bank->GetSoundFx(eSound_Drip), nullptr);
    bank->Play(eSound_Drip);
    EXPECT_FALSE(bank->IsPlaying(eSound_Drip));
    ruaLog::Get()->Flush();
    EXPECT_NE(ReadText(home.Path() + "ruaLog.txt").find("ruaSoundFx Missing File ->drip.wav"), std::string::npos);

    bank->UnloadAll();
    // Unloading everything also shuts the sound layer down, not just the single effects.
    EXPECT_FALSE(plat::sound::IsInitialised());
}

TEST_F(SoundBankTest, VolumesAreScaledByTheMasterVolumeWhenApplied) {
    bank->LoadAll();
    bank->SetMasterVolume(0.5f);
    bank->PlayAtVolume(eSound_Beaker, 0.5f);
    int beaker = plat::sound::LatestChannel();
    // The two factors multiply and the fraction is dropped: 0.5 * 0.5 * 255 = 63.75 gives 63. With
    // the master volume at 1, the same 0.5 gives 127.
    EXPECT_EQ(FSOUND_GetVolume(beaker), 63);

    bank->SetMasterVolume(1.0f);  // what plays keeps its volume
    EXPECT_EQ(FSOUND_GetVolume(beaker), 63);
    bank->SetVolume(eSound_Beaker, 0.5f);
    EXPECT_EQ(FSOUND_GetVolume(beaker), 127);
    bank->PlayLooping(eSound_Fire, true);
    EXPECT_EQ(LatestVolume(), 255);
    // Three seconds are well past the end of a one-second file, so the plain effect has stopped
    // while the looping one goes on.
    clock.AdvanceMs(3000);
    EXPECT_TRUE(bank->IsPlaying(eSound_Fire));
    EXPECT_FALSE(bank->IsPlaying(eSound_Beaker));
}

TEST_F(SoundBankTest, MutedEffectsStaySilentOnReapplyUntilPlayedAgain) {
    bank->LoadAll();
    bank->SetMasterVolume(0.8f);
    bank->PlayLooping(eSound_Fire, true);
    int fire = plat::sound::LatestChannel();
    bank->PlayLooping(eSound_Bongo4, true);
    int click = plat::sound::LatestChannel();

    bank->MuteAllButClicks();
    EXPECT_EQ(FSOUND_GetVolume(fire), 0);
    // The Bongo4 effect counts as a click and keeps its volume, 0.8 * 255 = 204.
    EXPECT_EQ(FSOUND_GetVolume(click), 204);
    bank->SetMasterVolume(1.0f);
    // Setting the master volume does not touch playing channels, so this call is what lifts the
    // click to 255. The muted effect stays at 0, and only a new Play clears its mute.
    bank->ReapplyVolumes();
    EXPECT_EQ(FSOUND_GetVolume(fire), 0);
    EXPECT_EQ(FSOUND_GetVolume(click), 255);

    bank->Play(eSound_Fire);
    EXPECT_EQ(LatestVolume(), 255);
}

TEST_F(SoundBankTest, StopAndIdsOutsideTheTable) {
    bank->LoadAll();
    bank->PlayLooping(eSound_Fire, true);
    bank->PlayLooping(eSound_Bongo8, true);
    // The id -1 is left out of this list because Stop(-1) stops every sound, as the end of the
    // test shows. The ids used here must have no effect, so both loops are still active
    // afterwards.
    for (int id : {-2, kSoundCount, 1000}) {
        bank->Play(id);
        bank->SetVolume(id, 0.0f);
        bank->Stop(id);
        bank->Unload(id);
        EXPECT_FALSE(bank->IsPlaying(id));
    }
    EXPECT_EQ(plat::sound::ActiveChannels(), 2);
    bank->Stop(eSound_Fire);
    EXPECT_FALSE(bank->IsPlaying(eSound_Fire));
    EXPECT_TRUE(bank->IsPlaying(eSound_Bongo8));
    bank->Stop(-1);
    EXPECT_EQ(plat::sound::ActiveChannels(), 0);
}

TEST(SoundBankNames, NamesByIdAndNoneOutside) {
    EXPECT_STREQ(CSoundBank::GetName(0), "eSound_Babygurgle2");
    EXPECT_STREQ(CSoundBank::GetName(95), "eSound_Bongo4");
    EXPECT_STREQ(CSoundBank::GetName(146), "eSound_Narrator_End4");
    // The last named id is 146, so 147 is the first one outside and gives the same name as a
    // negative id.
    EXPECT_STREQ(CSoundBank::GetName(147), "eSound_None");
    EXPECT_STREQ(CSoundBank::GetName(-1), "eSound_None");
}

}  // namespace
