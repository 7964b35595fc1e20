#pragma once
// Writing finished sounds: 16-bit PCM WAV through libsndfile, Ogg Vorbis
// through libvorbisenc and libogg with a stream serial fixed per file, so a
// file's bytes are the same every build.
#include <cstddef>
#include <cstdint>
#include <string>

namespace snd {

// samples are interleaved, -1..1. Both return false and set *error on failure.
bool WriteWav16(const std::string& path, const float* samples, size_t frames, int channels, int rate,
                std::string* error);
bool WriteOggVorbis(const std::string& path, const float* samples, size_t frames, int channels, int rate,
                    float quality, uint32_t serial, std::string* error);

}  // namespace snd
