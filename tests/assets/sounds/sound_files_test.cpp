// The generated sounds: every file of the sound table and the five songs is in
// the sounds folder under its exact name, decodes, has the format its name
// says, is audible, sits at an even level, and loops cleanly where it loops.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/sound_table.h"
#include "platform/sound/fsound.h"
#include "tests/support/temp_dir.h"

namespace {

std::string SoundsDir() {
    const char* build = std::getenv("HL_BUILD_DIR");
    return std::string(build ? build : ".") + "/game/sounds/";
}

struct DecodedSound {
    int rate = 0;
    int channels = 0;
    bool wav16 = false;       // RIFF WAV, 16-bit PCM
    bool oggVorbis = false;   // Ogg container, Vorbis codec
    size_t frames = 0;
    std::vector<float> samples;  // interleaved
};

// The only place the test decodes a file. It should go through the game's own
// sound stand-in once that exists; until then libsndfile, which the stand-in
// decodes with, reads the files directly.
bool DecodeSound(const std::string& path, DecodedSound* out) {
    SF_INFO info = {};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) return false;
    out->rate = info.samplerate;
    out->channels = info.channels;
    out->wav16 = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV && (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16;
    out->oggVorbis = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG && (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS;
    out->samples.assign(static_cast<size_t>(info.frames) * info.channels, 0.0f);
    sf_count_t got = sf_readf_float(f, out->samples.data(), info.frames);
    sf_close(f);
    out->frames = static_cast<size_t>(got);
    out->samples.resize(out->frames * info.channels);
    return got > 0;
}

// Every distinct file the game loads, with the name of one id that loads it.
std::map<std::string, std::string> ExpectedFiles() {
    std::map<std::string, std::string> files;
    for (const SoundRecord& r : kSoundTable) files.emplace(r.file, r.name);
    for (const char* song : kSongFiles) files.emplace(song, "song");
    return files;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

double Db(double v) { return 20.0 * std::log10(v + 1e-12); }

double Rms(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / std::max<size_t>(1, to - from));
}

// RMS over the 50 ms blocks that are within 20 dB of the loudest one: the
// level of the sound while it sounds, whatever silence surrounds it.
double ActiveRmsDb(const DecodedSound& d) {
    size_t block = std::min<size_t>(d.frames, 2205) * d.channels;
    std::vector<double> levels;
    for (size_t start = 0; start + block <= d.samples.size(); start += block) levels.push_back(Rms(d.samples, start, start + block));
    double top = *std::max_element(levels.begin(), levels.end());
    double sum = 0;
    int n = 0;
    for (double l : levels)
        if (Db(l) > Db(top) - 20) sum += l * l, ++n;
    return Db(std::sqrt(sum / n));
}

// True when playing the mono samples end to start shows no click: the step
// across the seam is no bigger than the steps the sound makes on its own near
// either end, and the level changes across the seam no more than it changes
// between any two neighbouring stretches inside the sound.
bool SeamIsSmooth(const std::vector<float>& s, std::string* why) {
    const size_t n = s.size(), near = 2205;
    if (n < 4 * near) {
        *why = "too short";
        return false;
    }
    double local = 0;
    for (size_t i = 1; i < near; ++i) local = std::max<double>(local, std::fabs(s[i] - s[i - 1]));
    for (size_t i = n - near + 1; i < n; ++i) local = std::max<double>(local, std::fabs(s[i] - s[i - 1]));
    double seam = std::fabs(s[0] - s[n - 1]);
    if (seam > local * 1.5 + 1e-4) {
        *why = "step " + std::to_string(seam) + " across the seam, at most " + std::to_string(local) + " near it";
        return false;
    }
    double inside = 0;
    for (size_t start = near; start + near <= n; start += near)
        inside = std::max(inside, std::fabs(Db(Rms(s, start - near, start)) - Db(Rms(s, start, start + near))));
    double across = std::fabs(Db(Rms(s, n - near, n)) - Db(Rms(s, 0, near)));
    if (across > inside + 3) {
        *why = "level changes by " + std::to_string(across) + " dB at the seam, at most " + std::to_string(inside) +
               " dB inside";
        return false;
    }
    return true;
}

TEST(SoundFiles, EveryFileIsThereUnderItsExactName) {
    std::set<std::string> present;
    DIR* dir = opendir(SoundsDir().c_str());
    ASSERT_NE(dir, nullptr) << SoundsDir();
    while (dirent* e = readdir(dir))
        if (e->d_name[0] != '.') present.insert(e->d_name);
    closedir(dir);
    std::map<std::string, std::string> expected = ExpectedFiles();
    EXPECT_EQ(expected.size(), 150u);  // 147 ids share 145 files, plus five songs
    for (const auto& [file, name] : expected) EXPECT_TRUE(present.count(file)) << file << " (" << name << ") is missing";
    for (const std::string& file : present) EXPECT_TRUE(expected.count(file)) << file << " is not a file the game loads";
}

TEST(SoundFiles, EveryFileDecodesInTheFormatItsNameSaysAndIsAudible) {
    for (const auto& [file, name] : ExpectedFiles()) {
        SCOPED_TRACE(file);
        DecodedSound d;
        ASSERT_TRUE(DecodeSound(SoundsDir() + file, &d));
        EXPECT_EQ(d.rate, 44100);
        if (EndsWith(file, ".wav")) EXPECT_TRUE(d.wav16);
        else if (EndsWith(file, ".ogg")) EXPECT_TRUE(d.oggVorbis);
        else ADD_FAILURE() << "unexpected extension";
        EXPECT_EQ(d.channels, name == "song" ? 2 : 1);
        float peak = 0;
        for (float s : d.samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(Db(peak), -26.0) << "nearly silent";
        EXPECT_LT(peak, 1.0f) << "clips";
    }
}

// What the game itself will do with each file: samples load whole, the
// narrations and songs open as streams, and each one plays.
TEST(SoundFiles, EveryFileLoadsAndPlaysThroughTheGamesSoundLibrary) {
    ASSERT_TRUE(FSOUND_Init(44100, 32, 0));
    for (const SoundRecord& r : kSoundTable) {
        SCOPED_TRACE(r.file);
        std::string path = SoundsDir() + r.file;
        if (r.streamed) {
            FSOUND_STREAM* stream = FSOUND_Stream_Open(path.c_str(), 0, 0, 0);
            ASSERT_NE(stream, nullptr);
            EXPECT_GE(FSOUND_Stream_Play(FSOUND_FREE, stream), 0);
            FSOUND_Stream_Close(stream);
        } else {
            FSOUND_SAMPLE* sample = FSOUND_Sample_Load(FSOUND_UNMANAGED, path.c_str(), 0, 0, 0);
            ASSERT_NE(sample, nullptr);
            int channel = FSOUND_PlaySound(FSOUND_FREE, sample);
            EXPECT_GE(channel, 0);
            EXPECT_TRUE(FSOUND_IsPlaying(channel));
            FSOUND_StopSound(channel);
            FSOUND_Sample_Free(sample);
        }
    }
    for (const char* song : kSongFiles) {
        FSOUND_STREAM* stream = FSOUND_Stream_Open((SoundsDir() + song).c_str(), 0, 0, 0);
        EXPECT_NE(stream, nullptr) << song;
        if (stream) FSOUND_Stream_Close(stream);
    }
    FSOUND_Close();
}

TEST(SoundFiles, LengthsFitHowEachGroupIsUsed) {
    auto seconds = [](const std::string& file) {
        DecodedSound d;
        return DecodeSound(SoundsDir() + file, &d) ? static_cast<double>(d.frames) / d.rate : -1.0;
    };
    for (int id = kFirstClickSound; id <= kLastClickSound; ++id) {
        double s = seconds(kSoundTable[id].file);
        EXPECT_GT(s, 0.05) << kSoundTable[id].file;
        EXPECT_LT(s, 0.3) << kSoundTable[id].file << ": interface clicks are short";
    }
    for (int id = eSound_Femaleno_First; id <= eSound_Ohwoman_Last; ++id) {
        double s = seconds(kSoundTable[id].file);
        EXPECT_GT(s, 0.3) << kSoundTable[id].file;
        EXPECT_LT(s, 2.5) << kSoundTable[id].file << ": a villager's line is a word or two";
    }
    for (int id = kFirstStreamedSound; id < kSoundCount; ++id) EXPECT_GT(seconds(kSoundTable[id].file), 5.0) << kSoundTable[id].file;
    for (const char* song : kSongFiles) {
        double s = seconds(song);
        EXPECT_GT(s, 100.0) << song;
        EXPECT_LT(s, 180.0) << song;
    }
}

TEST(SoundFiles, LevelsAreEvenAcrossTheSet) {
    double lo = 1e9, hi = -1e9;
    std::string quietest, loudest;
    for (const auto& [file, name] : ExpectedFiles()) {
        DecodedSound d;
        ASSERT_TRUE(DecodeSound(SoundsDir() + file, &d)) << file;
        double level = ActiveRmsDb(d);
        if (level < lo) lo = level, quietest = file;
        if (level > hi) hi = level, loudest = file;
    }
    EXPECT_LT(hi - lo, 16.0) << "quietest " << quietest << " at " << lo << " dB, loudest " << loudest << " at " << hi << " dB";
    EXPECT_LT(hi, -8.0) << loudest;
    EXPECT_GT(lo, -34.0) << quietest;
}

TEST(SoundFiles, LoopsRunFromTheirEndStraightIntoTheirStart) {
    const SoundId loops[] = {eSound_Creek,          eSound_Rain,        eSound_OCEAN,   eSound_Fire,
                             eSound_SmokingStick,   eSound_Chiselloop,  eSound_Masonry, eSound_Hammerwoodloop,
                             eSound_BirdsLoop,      eSound_Bees};
    for (SoundId id : loops) {
        const char* file = kSoundTable[id].file;
        DecodedSound d;
        ASSERT_TRUE(DecodeSound(SoundsDir() + file, &d)) << file;
        std::string why;
        EXPECT_TRUE(SeamIsSmooth(d.samples, &why)) << file << ": " << why;
    }
}

TEST(SoundFiles, TheSeamCheckCatchesAClick) {
    // A sine cut mid-cycle jumps at the seam; one of whole cycles does not.
    std::vector<float> whole(44100), cut(44100 + 25);
    for (size_t i = 0; i < whole.size(); ++i) whole[i] = 0.5f * std::sin(2 * 3.14159265f * 441 * i / 44100);
    for (size_t i = 0; i < cut.size(); ++i) cut[i] = 0.5f * std::sin(2 * 3.14159265f * 441 * i / 44100);
    std::string why;
    EXPECT_TRUE(SeamIsSmooth(whole, &why)) << why;
    EXPECT_FALSE(SeamIsSmooth(cut, &why));
    // A tone that slowly fades over its second half comes back at full level.
    std::vector<float> fading = whole;
    for (size_t i = fading.size() / 2; i < fading.size(); ++i)
        fading[i] *= 1.0f - 0.8f * (i - fading.size() / 2) / (fading.size() / 2.0f);
    EXPECT_FALSE(SeamIsSmooth(fading, &why));
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SoundFiles, ASecondRunWritesTheSameBytes) {
    // One of each kind: a WAV effect, an Ogg loop, a spoken line, a narration, a song.
    const char* files[] = {"bIRD2.wav", "fire.ogg", "male.no4.ogg", "intro1.ogg", "song3.ogg"};
    testing_support::TempDir dir;
    std::string command = std::string("'") + HL_SOUND_GENERATOR + "' --out '" + dir.Path() + "' --espeak '" + HL_ESPEAK_NG +
                          "' --jobs 2";
    for (const char* f : files) command += std::string(" ") + f;
    command += " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* f : files) {
        std::string again = ReadBytes(dir.Path() + f), built = ReadBytes(SoundsDir() + f);
        EXPECT_FALSE(again.empty()) << f;
        EXPECT_TRUE(again == built) << f << " differs between runs";
    }
}

}  // namespace
