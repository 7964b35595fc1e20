/*
 * Tests the sound library without a sound device, by asking the mixer for output directly and by
 * moving a virtual clock. Sound files are generated in a temporary folder, played as samples,
 * streams or tracker songs, and the mixed frames are compared with what libsndfile decodes from
 * the same file. The fixture opens the library before each test and closes it afterwards; the last
 * test does without the fixture because it needs the library closed at the start. Playback ends
 * when the clock passes the sound's length, so no test has to wait in real time.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/os/clock.h"
#include "platform/sound/fsound.h"
#include "tests/support/sound_files.h"
#include "tests/support/temp_dir.h"

using testing_support::TempDir;
using testing_support::WriteModule;
using testing_support::WriteSine;

namespace {

// Sized for one value per frame, so the file must be mono; libsndfile would write more with
// several channels.
std::vector<short> DecodeReference(const std::string& path) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    std::vector<short> pcm(static_cast<size_t>(info.frames));
    sf_readf_short(f, pcm.data(), info.frames);
    sf_close(f);
    return pcm;
}

class SoundMixer : public ::testing::Test {
protected:
    void SetUp() override { FSOUND_Init(44100, 32, 0); }
    void TearDown() override {
        // Reset before closing, or the test that mutes effects would leave later ones silent.
        FSOUND_SetSFXMasterVolume(255);  // kept across restarts of the library
        FSOUND_Close();
    }

    // The output is interleaved stereo: frame i sits at 2 * i for the left side and 2 * i + 1 for
    // the right.
    std::vector<int16_t> Mix(int frames) {
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
        plat::sound::MixForTest(out.data(), frames);
        return out;
    }

    // Members are built before SetUp and destroyed after TearDown, so the library opens and closes
    // while the virtual clock is in place.
    plat::ScopedVirtualClock clock;
    TempDir dir;
};

TEST_F(SoundMixer, SineAtHalfVolumeMixesAtHalfAmplitude) {
    struct Case {
        const char* name;
        int format;
        bool streamed;
    };
    const Case cases[] = {
        {"sine.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, false},
        {"sine.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, false},
        {"sine_stream.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, true},
        {"sine_stream.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Longer than a stream block, so the incremental decoder refills.
        std::string path = WriteSine(dir.Path() + c.name, c.format, 44100, 20000);
        // The reference comes from the encoded file, not from the sine formula, so losses from
        // Vorbis coding do not count against the mixer.
        std::vector<short> ref = DecodeReference(path);
        ASSERT_GE(ref.size(), 10000u);

        FSOUND_SAMPLE* sample = nullptr;
        FSOUND_STREAM* stream = nullptr;
        int channel;
        if (c.streamed) {
            stream = FSOUND_Stream_Open(path.c_str(), 0, 0, 0);
            ASSERT_NE(stream, nullptr);
            channel = FSOUND_Stream_Play(FSOUND_FREE, stream);
        } else {
            sample = FSOUND_Sample_Load(FSOUND_UNMANAGED, path.c_str(), 0, 0, 0);
            ASSERT_NE(sample, nullptr);
            channel = FSOUND_PlaySound(FSOUND_FREE, sample);
        }
        ASSERT_GE(channel, 0);
        // Set before any mixing, so even the first frame has the new volume. 0.5 * 255 is cut to
        // 127, hence the factor 127 / 255 below instead of an exact half.
        ASSERT_TRUE(FSOUND_SetVolume(channel, static_cast<int>(0.5f * 255)));

        std::vector<int16_t> out = Mix(10000);
        int worst = 0;
        int peak = 0;
        for (size_t i = 0; i < 10000; ++i) {
            int want = static_cast<int>(std::lrint(ref[i] * 127.0 / 255.0));
            // A mono sound appears equally on both sides, so each side is held against the same
            // reference, with one step allowed for rounding.
            worst = std::max({worst, std::abs(out[2 * i] - want), std::abs(out[2 * i + 1] - want)});
            peak = std::max(peak, std::abs(int(out[2 * i])));
        }
        EXPECT_LE(worst, 1);
        // A peak near 13055 guards against a match between two silent signals.
        EXPECT_NEAR(peak, 0.8 * 32767 * 127 / 255, 400);

        if (stream) FSOUND_Stream_Close(stream);
        if (sample) FSOUND_Sample_Free(sample);
    }
}

TEST_F(SoundMixer, LowerRatesAreInterpolatedToTheMixRate) {
    for (bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "stream" : "sample");
        std::string path = WriteSine(dir.Path() + "low.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 6000);
        std::vector<short> ref = DecodeReference(path);
        FSOUND_SAMPLE* sample = streamed ? nullptr : FSOUND_Sample_Load(FSOUND_UNMANAGED, path.c_str(), 0, 0, 0);
        FSOUND_STREAM* stream = streamed ? FSOUND_Stream_Open(path.c_str(), 0, 0, 0) : nullptr;
        int channel = streamed ? FSOUND_Stream_Play(FSOUND_FREE, stream) : FSOUND_PlaySound(FSOUND_FREE, sample);
        ASSERT_GE(channel, 0);
        std::vector<int16_t> out = Mix(11000);
        // At half the mix rate each source frame yields two output frames, or four values. Source
        // frame k lands at 4 * k, and the frame after it, at 4 * k + 2, must be the mean of k and
        // k + 1. The 11000 mixed frames cover 5500 source frames, and the last has no mixed
        // successor to compare.
        for (size_t k = 0; k + 1 < 5500; ++k) {
            ASSERT_NEAR(out[4 * k], ref[k], 1) << k;
            ASSERT_NEAR(out[4 * k + 2], (ref[k] + ref[k + 1]) / 2.0, 1) << k;
        }
        clock.AdvanceMs(273);  // 6000 frames at 22050 Hz are 272.1 ms
        EXPECT_FALSE(FSOUND_IsPlaying(channel));
        if (stream) FSOUND_Stream_Close(stream);
        if (sample) FSOUND_Sample_Free(sample);
    }
}

TEST_F(SoundMixer, SilentBackendPlaysForTheDecodedLengthAgainstTheClock) {
    std::string path = WriteSine(dir.Path() + "one_second.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 22050);
    FSOUND_SAMPLE* sample = FSOUND_Sample_Load(FSOUND_UNMANAGED, path.c_str(), 0, 0, 0);
    ASSERT_NE(sample, nullptr);
    int once = FSOUND_PlaySound(FSOUND_FREE, sample);
    // The mode is changed after the first play: that channel still ends after one pass, and only
    // the play that follows loops.
    FSOUND_Sample_SetMode(sample, FSOUND_LOOP_NORMAL);
    int looped = FSOUND_PlaySound(FSOUND_FREE, sample);
    FSOUND_STREAM* stream = FSOUND_Stream_Open(path.c_str(), 0, 0, 0);
    int streamed = FSOUND_Stream_Play(FSOUND_FREE, stream);

    // The file has 22050 frames at 22050 Hz, exactly one second, so 999 ms is just before the end
    // and 2 ms more is just past it.
    clock.AdvanceMs(999);
    EXPECT_TRUE(FSOUND_IsPlaying(once));
    EXPECT_TRUE(FSOUND_IsPlaying(streamed));
    EXPECT_NEAR(FSOUND_Stream_GetTime(stream), 999, 1);
    clock.AdvanceMs(2);
    EXPECT_FALSE(FSOUND_IsPlaying(once));
    EXPECT_FALSE(FSOUND_IsPlaying(streamed));
    // A stream that has ended reports time 0, not its length.
    EXPECT_EQ(FSOUND_Stream_GetTime(stream), 0);
    clock.AdvanceMs(24 * 3600 * 1000);
    EXPECT_TRUE(FSOUND_IsPlaying(looped));

    FSOUND_Stream_Close(stream);
    FSOUND_Sample_Free(sample);
    // Freeing a sample must also stop a channel that is still looping it.
    EXPECT_FALSE(FSOUND_IsPlaying(looped));
}

TEST_F(SoundMixer, StaleChannelNumberDoesNothing) {
    std::string path = WriteSine(dir.Path() + "short.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 441);
    FSOUND_SAMPLE* sample = FSOUND_Sample_Load(FSOUND_UNMANAGED, path.c_str(), 0, 0, 0);
    int first = FSOUND_PlaySound(FSOUND_FREE, sample);
    // 441 frames at 44100 Hz last 10 ms, so after 20 ms the first channel is free again.
    clock.AdvanceMs(20);
    ASSERT_FALSE(FSOUND_IsPlaying(first));
    int second = FSOUND_PlaySound(FSOUND_FREE, sample);
    // The low five bits name one of 32 channels and the remaining bits change with each use. That
    // lets the library reject an old number after its channel has been handed to another sound.
    ASSERT_NE(second, first);
    ASSERT_EQ(second & 31, first & 31);  // the same channel, handed out again

    EXPECT_FALSE(FSOUND_SetVolume(first, 10));
    EXPECT_FALSE(FSOUND_StopSound(first));
    // Still the full default volume: the stale call with 10 did not reach the new sound.
    EXPECT_EQ(FSOUND_GetVolume(second), 255);
    EXPECT_TRUE(FSOUND_IsPlaying(second));
    EXPECT_FALSE(FSOUND_IsPlaying(-1));
    EXPECT_FALSE(FSOUND_IsPlaying(5));  // a bare index is no channel number
    FSOUND_Sample_Free(sample);
}

TEST_F(SoundMixer, ThirtyTwoChannelsThenNone) {
    std::string path = WriteSine(dir.Path() + "tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 4410);
    FSOUND_SAMPLE* sample = FSOUND_Sample_Load(FSOUND_UNMANAGED, path.c_str(), 0, 0, 0);
    // The clock stands still during the loop, so no sound ends and frees its channel, however
    // short the file.
    for (int i = 0; i < 32; ++i) ASSERT_GE(FSOUND_PlaySound(FSOUND_FREE, sample), 0);
    EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, sample), -1);
    EXPECT_EQ(plat::sound::ActiveChannels(), 32);
    FSOUND_StopSound(FSOUND_ALL);
    EXPECT_EQ(plat::sound::ActiveChannels(), 0);
    FSOUND_Sample_Free(sample);
}

TEST_F(SoundMixer, EffectsMasterVolumeActsOnSamplesOnly) {
    std::string path = WriteSine(dir.Path() + "tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 4410);
    FSOUND_SAMPLE* sample = FSOUND_Sample_Load(FSOUND_UNMANAGED, path.c_str(), 0, 0, 0);
    FSOUND_STREAM* stream = FSOUND_Stream_Open(path.c_str(), 0, 0, 0);
    FSOUND_SetSFXMasterVolume(0);
    int a = FSOUND_PlaySound(FSOUND_FREE, sample);
    std::vector<int16_t> onlySample = Mix(1000);
    for (int16_t v : onlySample) ASSERT_EQ(v, 0);
    // The sample is stopped first, so the next mix holds the stream alone.
    FSOUND_StopSound(a);
    FSOUND_Stream_Play(FSOUND_FREE, stream);
    std::vector<int16_t> onlyStream = Mix(1000);
    // At full volume the sine peaks near 0.8 * 32767 = 26213, so 10000 clearly separates playing
    // from muted.
    EXPECT_GT(*std::max_element(onlyStream.begin(), onlyStream.end()), 10000);
    FSOUND_Stream_Close(stream);
    FSOUND_Sample_Free(sample);
}

TEST_F(SoundMixer, TrackerSongPlaysToItsEndAndStops) {
    std::string path = WriteModule(dir.Path() + "tune.mod");
    FMUSIC_MODULE* song = FMUSIC_LoadSong(path.c_str());
    ASSERT_NE(song, nullptr);
    EXPECT_FALSE(FMUSIC_IsPlaying(song));
    FMUSIC_SetMasterVolume(song, 128);
    EXPECT_EQ(FMUSIC_GetMasterVolume(song), 128);
    ASSERT_TRUE(FMUSIC_PlaySong(song));
    std::vector<int16_t> out = Mix(8820);
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 500);
    EXPECT_TRUE(FMUSIC_IsPlaying(song));
    clock.AdvanceMs(1000);
    // Both mixing and the clock move the song on: 8820 frames at 44100 Hz are 200 ms, plus the
    // 1000 ms advanced.
    EXPECT_NEAR(FMUSIC_GetTime(song), 1200, 1);
    clock.AdvanceMs(20000);
    EXPECT_FALSE(FMUSIC_IsPlaying(song));

    // The song has already run out here, so it is started again with looping on and must outlast a
    // whole minute.
    FMUSIC_SetLooping(song, true);
    FMUSIC_PlaySong(song);
    clock.AdvanceMs(60000);
    EXPECT_TRUE(FMUSIC_IsPlaying(song));
    FMUSIC_StopAllSongs();
    EXPECT_FALSE(FMUSIC_IsPlaying(song));
    EXPECT_TRUE(FMUSIC_FreeSong(song));
}

// Loading looks only for the file; its header is read afterwards (or by the
// first play), so a file that is no sound loads, and then never plays.
TEST_F(SoundMixer, AFileThatIsNoSoundLoadsButNeverPlays) {
    const std::string path = dir.Path() + "noise.wav";
    testing_support::WriteText(path, "this is not a sound file at all");
    FSOUND_SAMPLE* sample = FSOUND_Sample_Load(FSOUND_UNMANAGED, path.c_str(), 0, 0, 0);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, sample), -1);
    // The refused play must not keep a channel occupied.
    EXPECT_EQ(plat::sound::ActiveChannels(), 0);
    FSOUND_Sample_Free(sample);
}

TEST(SoundLibrary, NothingLoadsOrPlaysBeforeInit) {
    TempDir dir;
    std::string path = WriteSine(dir.Path() + "tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 441);
    // A plain TEST without the fixture, so nothing has called FSOUND_Init; tests run earlier in
    // the process must have closed the library.
    ASSERT_FALSE(plat::sound::IsInitialised());
    // The file is valid, so the null results here come from the library being closed and not from
    // the input.
    EXPECT_EQ(FSOUND_Sample_Load(FSOUND_UNMANAGED, path.c_str(), 0, 0, 0), nullptr);
    EXPECT_EQ(FSOUND_Stream_Open(path.c_str(), 0, 0, 0), nullptr);
    EXPECT_EQ(FMUSIC_LoadSong(path.c_str()), nullptr);

    // Compared as a difference, because earlier tests in the same process have raised the count.
    // The second Init finds the library open and must not count.
    int before = plat::sound::InitCount();
    FSOUND_Init(44100, 32, 0);
    FSOUND_Init(44100, 32, 0);
    EXPECT_EQ(plat::sound::InitCount(), before + 1);
    EXPECT_FALSE(plat::sound::HasDevice());  // the silent backend unless asked
    EXPECT_EQ(FSOUND_Sample_Load(FSOUND_UNMANAGED, (dir.Path() + "missing.wav").c_str(), 0, 0, 0), nullptr);
    EXPECT_EQ(FSOUND_Stream_Open((dir.Path() + "missing.ogg").c_str(), 0, 0, 0), nullptr);
    EXPECT_EQ(FMUSIC_LoadSong(path.c_str()), nullptr);  // a wav is no tracker song
    FSOUND_Close();
    EXPECT_FALSE(plat::sound::IsInitialised());
}

}  // namespace
