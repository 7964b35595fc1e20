// The sound output: the SDL device path, through SDL's file-writing audio
// driver so it runs without sound hardware, and the silent default.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sound/fsound.h"
#include "platform/sound/sound_output.h"
#include "tests/support/sound_files.h"
#include "tests/support/temp_dir.h"

TEST(SoundSdlDevice, MixedAudioReachesTheDevice) {
    testing_support::TempDir dir;
    std::string out = dir.Path() + "device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    std::string path = testing_support::WriteWavSine(dir.Path() + "tone.wav", 44100);

    plat::SelectSoundOutput(plat::SoundOutputKind::Sdl);
    FSOUND_Init(44100, 32, 0);
    plat::SelectSoundOutput(plat::SoundOutputKind::Silent);
    FSOUND_SetSFXMasterVolume(255);
    if (!plat::sound::HasDevice()) {
        FSOUND_Close();
        GTEST_SKIP() << "SDL has no disk audio driver here";
    }
    FSOUND_SAMPLE* sample = FSOUND_Sample_Load(FSOUND_UNMANAGED, path.c_str(), 0, 0, 0);
    ASSERT_NE(sample, nullptr);
    int channel = FSOUND_PlaySound(FSOUND_FREE, sample);
    EXPECT_TRUE(FSOUND_IsPlaying(channel));
    SDL_Delay(300);
    FSOUND_Close();
    FSOUND_Sample_Free(sample);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream file(out, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 4096u);
    const int16_t* pcm = reinterpret_cast<const int16_t*>(bytes.data());
    int peak = 0;
    for (size_t i = 0; i < bytes.size() / 2; ++i) peak = std::max(peak, std::abs(int(pcm[i])));
    EXPECT_GT(peak, 20000);  // the 0.8 sine at full volume
}

// Loading reads only the header; a device's first play has the sound read
// on the decoder's thread, and a sample freed before that is never touched.
// The silent mixer reads none at all.
TEST(SoundSdlDevice, SamplesAreReadOnTheirFirstPlayThroughTheDevice) {
    testing_support::TempDir dir;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (dir.Path() + "device.raw").c_str(), 1);
    const std::string path = testing_support::WriteWavSine(dir.Path() + "tone.wav", 44100);

    FSOUND_Init(44100, 32, 0);  // silent
    FSOUND_SAMPLE* quiet = FSOUND_Sample_Load(FSOUND_UNMANAGED, path.c_str(), 0, 0, 0);
    ASSERT_GE(FSOUND_PlaySound(FSOUND_FREE, quiet), 0);
    EXPECT_EQ(plat::sound::DecodedSamples(), 0);
    FSOUND_Sample_Free(quiet);
    FSOUND_Close();

    plat::SelectSoundOutput(plat::SoundOutputKind::Sdl);
    FSOUND_Init(44100, 32, 0);
    plat::SelectSoundOutput(plat::SoundOutputKind::Silent);
    if (!plat::sound::HasDevice()) {
        FSOUND_Close();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        GTEST_SKIP() << "SDL has no disk audio driver here";
    }
    FSOUND_SAMPLE* played = FSOUND_Sample_Load(FSOUND_UNMANAGED, path.c_str(), 0, 0, 0);
    FSOUND_SAMPLE* freed = FSOUND_Sample_Load(FSOUND_UNMANAGED, path.c_str(), 0, 0, 0);
    FSOUND_SAMPLE* idle = FSOUND_Sample_Load(FSOUND_UNMANAGED, path.c_str(), 0, 0, 0);
    ASSERT_TRUE(played && freed && idle);
    EXPECT_EQ(plat::sound::DecodedSamples(), 0);
    EXPECT_GE(FSOUND_PlaySound(FSOUND_FREE, played), 0);
    EXPECT_GE(FSOUND_PlaySound(FSOUND_FREE, freed), 0);
    FSOUND_Sample_Free(freed);
    EXPECT_EQ(plat::sound::DecodedSamples(), 1);
    FSOUND_Close();
    FSOUND_Sample_Free(played);
    FSOUND_Sample_Free(idle);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}

// Tests and the driver never reach for a real device unless they ask.
TEST(SoundOutput, SilentUnlessTheExecutableChoosesTheDevice) {
    EXPECT_EQ(plat::SelectedSoundOutput(), plat::SoundOutputKind::Silent);
    EXPECT_FALSE(plat::CreateSoundOutput()->Open());
    FSOUND_Init(44100, 32, 0);
    EXPECT_FALSE(plat::sound::HasDevice());
    FSOUND_Close();
}
