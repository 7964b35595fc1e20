#pragma once
// Sound files written by tests: sines through libsndfile (WAV or Ogg Vorbis)
// and a tiny tracker module.
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace testing_support {

// A mono 441 Hz sine; returns the path, or "" when it could not be written.
inline std::string WriteSine(const std::string& path, int format, int rate, int frames, double amplitude = 0.8) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return "";
    std::vector<short> pcm(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        pcm[i] = static_cast<short>(std::lrint(amplitude * 32767 * std::sin(2 * 3.14159265358979323846 * 441 * i / rate)));
    sf_writef_short(f, pcm.data(), frames);
    sf_close(f);
    return path;
}

inline std::string WriteWavSine(const std::string& path, int frames, int rate = 44100) {
    return WriteSine(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate, frames);
}

inline std::string WriteOggSine(const std::string& path, int frames, int rate = 44100) {
    return WriteSine(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS, rate, frames);
}

// A four-channel module with one looped square-wave sample and one pattern
// holding a single note: it plays its 64 rows (about 7.7 s) and ends.
inline std::string WriteModule(const std::string& path) {
    std::vector<unsigned char> m(20 + 31 * 30 + 2 + 128 + 4 + 1024, 0);
    std::memcpy(m.data(), "test", 4);
    unsigned char* s = m.data() + 20;  // sample 1
    const int words = 32;
    s[23] = words;  // length in words
    s[25] = 64;     // volume
    s[29] = words;  // loop length in words, from the start
    size_t at = 20 + 31 * 30;
    m[at] = 1;  // song length
    m[at + 1] = 127;
    std::memcpy(m.data() + at + 2 + 128, "M.K.", 4);
    unsigned char* note = m.data() + at + 2 + 128 + 4;
    note[0] = 0x01;  // period 0x1AC (C-2), sample 1
    note[1] = 0xAC;
    note[2] = 0x10;
    for (int i = 0; i < words * 2; ++i) m.push_back(i < words ? 0x60 : 0xA0);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return "";
    std::fwrite(m.data(), 1, m.size(), f);
    std::fclose(f);
    return path;
}

}  // namespace testing_support
