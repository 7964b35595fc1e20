/*
 * Drives the music player through song rotation, requests by id and volume changes, on a virtual
 * clock and with song files written for each test. The settings object held by the fixture decides
 * which songs are enabled and how loud they start; tests change it between calls. Results are read
 * from two sides: the player says which song is current, the sound layer says whether its latest
 * channel is still playing and how loud.
 */
#include "game/music_player.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/sound.h"
#include "game/sound_settings.h"
#include "platform/os/clock.h"
#include "platform/sound/fsound.h"
#include "tests/support/sound_files.h"
#include "tests/support/sound_game.h"
#include "tests/support/temp_dir.h"

using testing_support::SoundGame;
using testing_support::UserDataDir;

namespace {

class Settings : public CSoundSettings {
public:
    // The index is not checked, so ids must lie in 0-4.
    bool IsSongEnabled(int songId) override { return enabled[songId]; }
    float GetMusicVolume() override { return volume; }
    std::array<bool, 5> enabled{true, true, true, true, true};
    float volume = 0.5f;
};

// Five one-second songs.
class MusicPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file : kSongFiles) testing_support::WriteOggSine(home.Path() + file, 44100);
        ruaLog::Create((home.Path() + "ruaLog.txt").c_str(), false);
        SetSoundSettings(&settings);
        player->LoadSongs();
    }
    void TearDown() override {
        player->FreeSongs();
        // The settings object is a member of this fixture, so it is withdrawn before it is
        // destroyed.
        SetSoundSettings(nullptr);
        ruaInputManager::Destroy();
        ruaLog::Destroy();
    }
    // One millisecond past the 1000 ms of a song, so its channel has run out.
    void EndSong() { clock.AdvanceMs(1001); }
    int Current() {
        for (int i = 0; i < kSongCount; ++i)
            if (player->IsSongCurrent(i)) return i;
        return -1;
    }
    bool Playing() { return FSOUND_IsPlaying(plat::sound::LatestChannel()) != 0; }

    UserDataDir home;
    // Declared before the game object, so virtual time is in force while the game is built and
    // until it is gone.
    plat::ScopedVirtualClock clock;
    SoundGame game{home.Path()};
    Settings settings;
    CMusicPlayer* player = CMusicPlayer::GetInstance();
};

TEST_F(MusicPlayerTest, GameSongsRotateThroughTheEnabledOnes) {
    player->PlayNext(false);
    EXPECT_EQ(Current(), 1);
    // 0.5 x 255 = 127.5, cut to 127.
    EXPECT_EQ(FSOUND_GetVolume(plat::sound::LatestChannel()), 127);
    player->PlayNext(false);  // still playing: nothing
    EXPECT_EQ(Current(), 1);
    // After 4 the rotation wraps to 1: song 0 is passed over although it is enabled.
    for (int next : {2, 3, 4, 1}) {
        EndSong();
        player->PlayNext(false);
        EXPECT_EQ(Current(), next);
        EXPECT_TRUE(Playing());
    }
}

TEST_F(MusicPlayerTest, OnlyEnabledSongRepeatsAndNoneEnabledClearsTheCurrentSong) {
    settings.enabled = {true, false, true, false, false};
    player->PlaySong(2);
    EndSong();
    // The search goes past 3, 4 and 1 and has to come round to the song that just ended.
    player->PlayNext(false);
    EXPECT_EQ(Current(), 2);
    EXPECT_TRUE(Playing());

    // Entry 0 stays enabled, but it does not count for the in-game rotation, so nothing is left to
    // play.
    settings.enabled = {true, false, false, false, false};
    EndSong();
    player->PlayNext(false);
    EXPECT_EQ(Current(), -1);
    EXPECT_EQ(plat::sound::ActiveChannels(), 0);
}

TEST_F(MusicPlayerTest, AfterTheMenuSongTheRotationStartsAtSongOne) {
    settings.enabled[kMenuSong] = false;  // not consulted when forced
    player->PlayNext(true);
    EXPECT_EQ(Current(), kMenuSong);
    EXPECT_TRUE(Playing());
    EndSong();
    player->PlayNext(false);
    EXPECT_EQ(Current(), 1);

    player->PlaySong(kMenuSong);
    EndSong();
    settings.enabled[1] = false;
    player->PlayNext(false);
    EXPECT_EQ(Current(), 2);
}

TEST_F(MusicPlayerTest, PlaySongRules) {
    // An id outside 0-4 goes on as PlayNext(false).
    player->PlaySong(7);
    EXPECT_EQ(Current(), 1);
    player->PlaySong(7);
    EXPECT_EQ(Current(), 1);

    // A disabled song played by id still plays, and replaces the current one.
    settings.enabled[3] = false;
    player->PlaySong(3);
    EXPECT_EQ(Current(), 3);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(plat::sound::ActiveChannels(), 1);

    // The options dialog untick: the playing song is now disabled, so it stops
    // and the next enabled one starts.
    player->PlaySong(-1);
    EXPECT_EQ(Current(), 4);
    EXPECT_EQ(plat::sound::ActiveChannels(), 1);

    // Already playing: nothing happens (it does not restart).
    clock.AdvanceMs(500);
    player->PlaySong(4);
    // 500 + 501 ms is just past the end of the song. Had the second request restarted it, 499 ms
    // would still be left and it would be playing here.
    clock.AdvanceMs(501);
    EXPECT_FALSE(Playing());

    player->Stop();
    EXPECT_EQ(Current(), -1);
}

TEST_F(MusicPlayerTest, VolumeAppliesToTheCurrentSongAndStartsTakeTheSetting) {
    // No song is current yet, so this value is not kept: the next start takes 0.5 from the
    // settings.
    player->SetVolume(0.2f);
    player->PlayNext(false);
    EXPECT_EQ(FSOUND_GetVolume(plat::sound::LatestChannel()), 127);
    EXPECT_FLOAT_EQ(player->GetVolume(), 0.5f);
    player->SetVolume(1.0f);
    EXPECT_EQ(FSOUND_GetVolume(plat::sound::LatestChannel()), 255);
    EXPECT_FLOAT_EQ(player->GetVolume(), 1.0f);

    // TearDown calls this again, so freeing twice has to work.
    player->FreeSongs();
    EXPECT_FALSE(plat::sound::IsInitialised());
    EXPECT_EQ(Current(), -1);
}

}  // namespace
