/*
 * Plays effects and music through the engine's sound classes and reads back channel volumes,
 * playing states and library starts from the platform's sound layer. Muting, master volume and
 * disabling are set by static calls and outlive the sound objects, so the fixture's teardown puts
 * them back between tests. Playback runs on a virtual clock that the tests advance themselves,
 * which lets the end of a sample be checked to the millisecond.
 */
#include "engine/sound.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/input.h"
#include "engine/log.h"
#include "platform/os/clock.h"
#include "platform/sound/fsound.h"
#include "tests/support/sound_files.h"
#include "tests/support/sound_game.h"
#include "tests/support/temp_dir.h"

using testing_support::ReadText;
using testing_support::SoundGame;
using testing_support::UserDataDir;

namespace {

// Records mute broadcasts. It returns false so the event is not taken here, and last starts at -1,
// a value that neither a mute (1) nor an unmute (0) sends.
class Counter : public ruaInputListener {
public:
    bool OnEvent(int code, int value) override {
        if (code == eEvent_MuteMusic) ++count, last = value;
        return false;
    }
    int count = 0;
    int last = -1;
};

class EngineSound : public ::testing::Test {
protected:
    void SetUp() override {
        // 44100 samples make a one-second tone and 88200 a two-second song; the clock steps in the
        // playback tests rely on these lengths.
        testing_support::WriteWavSine(home.Path() + "tone.wav", 44100);
        testing_support::WriteOggSine(home.Path() + "song.ogg", 88200);
        testing_support::WriteModule(home.Path() + "tune.mod");
        ruaLog::Create((home.Path() + "ruaLog.txt").c_str(), false);
    }
    void TearDown() override {
        // MuteAll can broadcast through the input manager, so it comes before that is destroyed.
        ruaMusic::MuteAll(false);
        ruaMusic::SetDisabled(false);
        ruaSoundFx::SetMuted(false);
        ruaSoundFx::SetMasterVolume(1.0f);
        ruaSoundFx::SetDisabled(false);
        ruaInputManager::Destroy();
        ruaLog::Destroy();
    }
    // Reads whichever channel started last, so a test must call it before another Play.
    static int Latest() { return FSOUND_GetVolume(plat::sound::LatestChannel()); }

    // Members are built in this order: game needs the path of home, so home must stay declared
    // first.
    UserDataDir home;
    plat::ScopedVirtualClock clock;
    SoundGame game{home.Path()};
};

// Half of 255 is 127.5, cut to 127 for effects, streams and the effects' master volume. A module
// gives 128 for the same 0.5, half of 256.
TEST_F(EngineSound, HalfVolumeTruncatesPerKind) {
    ruaSoundFx fx("tone.wav");
    fx.SetVolume(0.5f);
    fx.Play(false);
    EXPECT_EQ(Latest(), 127);

    ruaMusic stream("song.ogg");
    stream.Play(false);
    EXPECT_EQ(Latest(), 255);
    stream.SetVolume(0.5f);
    EXPECT_EQ(Latest(), 127);

    ruaMusic song("tune.mod");
    ASSERT_TRUE(song.IsLoaded());
    song.SetVolume(0.5f);
    EXPECT_EQ(plat::sound::SongVolumes().back(), 128);
    song.Play(false);
    EXPECT_TRUE(song.IsPlaying());

    ruaSoundFx::SetMasterVolume(0.5f);
    EXPECT_EQ(FSOUND_GetSFXMasterVolume(), 127);
}

TEST_F(EngineSound, MasterVolumeWhileMutedIsKeptForTheUnmute) {
    ruaSoundFx fx("tone.wav");
    ruaSoundFx::SetMasterVolume(0.8f);
    ruaSoundFx::SetMuted(true);
    EXPECT_EQ(FSOUND_GetSFXMasterVolume(), 0);
    ruaSoundFx::SetMasterVolume(0.3f);
    EXPECT_EQ(FSOUND_GetSFXMasterVolume(), 0);
    // Muting twice must not store the present 0 over the kept 0.3. The unmute then gives 0.3 * 255
    // = 76.5, cut to 76.
    ruaSoundFx::SetMuted(true);
    ruaSoundFx::SetMuted(false);
    EXPECT_EQ(FSOUND_GetSFXMasterVolume(), 76);
    ruaSoundFx::SetMuted(false);
    EXPECT_EQ(FSOUND_GetSFXMasterVolume(), 76);
}

TEST_F(EngineSound, MusicCreatedWhileMutedPlaysAtItsKeptVolumeAfterTheUnmute) {
    ruaMusic::MuteAll(true);
    ruaMusic first("song.ogg");
    first.Play(true);
    // LatestChannel moves on with the next Play, so the channel number is kept at once.
    int firstChannel = plat::sound::LatestChannel();
    EXPECT_EQ(FSOUND_GetVolume(firstChannel), 0);
    ruaMusic second("song.ogg");
    second.SetVolume(0.5f);
    second.Play(true);
    int secondChannel = plat::sound::LatestChannel();
    EXPECT_EQ(FSOUND_GetVolume(secondChannel), 0);

    ruaMusic::MuteAll(false);
    EXPECT_EQ(FSOUND_GetVolume(firstChannel), 255);
    EXPECT_EQ(FSOUND_GetVolume(secondChannel), 127);

    ruaMusic::MuteAll(true);
    EXPECT_EQ(FSOUND_GetVolume(secondChannel), 0);
    ruaMusic::MuteAll(false);
    EXPECT_EQ(FSOUND_GetVolume(secondChannel), 127);
}

TEST_F(EngineSound, MuteAllBroadcastsOnlyChanges) {
    Counter counter;
    ruaInputManager::Get()->AddListener(&counter, eListen_Events);
    ruaMusic::MuteAll(true);
    ruaMusic::MuteAll(true);
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(counter.last, 1);
    ruaMusic::MuteAll(false);
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(counter.last, 0);
}

TEST_F(EngineSound, LastSoundObjectClosesTheLibraryAndANewOneStartsIt) {
    // Starts are counted from here: the first two objects share one, and the later effect causes
    // the second although its file is missing.
    int starts = plat::sound::InitCount();
    auto fx = std::make_unique<ruaSoundFx>("tone.wav");
    auto music = std::make_unique<ruaMusic>("song.ogg");
    EXPECT_TRUE(plat::sound::IsInitialised());
    fx.reset();
    EXPECT_TRUE(plat::sound::IsInitialised());
    music.reset();
    EXPECT_FALSE(plat::sound::IsInitialised());
    ruaSoundFx again("missing.wav");
    EXPECT_TRUE(plat::sound::IsInitialised());
    EXPECT_EQ(plat::sound::InitCount(), starts + 2);
}

TEST_F(EngineSound, MissingSampleIsLoggedAndSilent) {
    ruaSoundFx fx("nothere.wav");
    fx.Play(true);
    EXPECT_FALSE(fx.IsPlaying());
    ruaMusic music("nothere.ogg");
    music.Play(false);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.GetPosition(), 0);
    // Flushed so that the text is in the file when it is read. Missing music leaves no line,
    // unlike a missing effect.
    ruaLog::Get()->Flush();
    std::string log = ReadText(home.Path() + "ruaLog.txt");
    EXPECT_NE(log.find(": ruaSoundFx Missing File ->nothere.wav\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("nothere.ogg"), std::string::npos);
}

TEST_F(EngineSound, EffectPlaysOnNewChannelsAndForgetsTheOldOne) {
    ruaSoundFx fx("tone.wav");
    fx.Play(false);
    int first = plat::sound::LatestChannel();
    clock.AdvanceMs(500);
    fx.Play(false);
    EXPECT_EQ(plat::sound::ActiveChannels(), 2);
    // Stop reaches only the channel of the latest Play. The first is 500 ms into its one second
    // here, so 501 ms more carries it past the end.
    fx.Stop();
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_TRUE(FSOUND_IsPlaying(first));  // plays on by itself
    clock.AdvanceMs(501);
    EXPECT_FALSE(FSOUND_IsPlaying(first));

    fx.Play(true);
    clock.AdvanceMs(5000);
    EXPECT_TRUE(fx.IsPlaying());
    ruaSoundFx::SetDisabled(true);
    EXPECT_FALSE(fx.IsPlaying());
    fx.Play(false);
    EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(EngineSound, DisablingMusicStopsSongsButNotStreams) {
    ruaMusic stream("song.ogg");
    ruaMusic song("tune.mod");
    stream.Play(false);
    song.Play(false);
    clock.AdvanceMs(1000);
    EXPECT_NEAR(stream.GetPosition(), 1000, 1);
    ruaMusic::SetDisabled(true);
    EXPECT_TRUE(stream.IsPlaying());
    EXPECT_FALSE(song.IsPlaying());
    song.Play(false);
    EXPECT_FALSE(song.IsPlaying());
    // 1000 ms and 1001 ms together pass the stream's two seconds by one millisecond.
    clock.AdvanceMs(1001);
    EXPECT_FALSE(stream.IsPlaying());  // a two-second stream played once
}

}  // namespace
