#pragma once
// Small Theora movies that tests write themselves with the asset writer: one
// flat colour per frame, so a decoded frame is easy to recognise.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/movie/movie_writer.h"

namespace movie_files {

struct Rgb {
    uint8_t r, g, b;
};

// The frames' colours of the usual three-frame fixture.
inline const std::vector<Rgb>& ThreeColours() {
    static const std::vector<Rgb> colours = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}};
    return colours;
}

inline bool WriteMovie(const std::string& path, int width, int height, int frames,
                       const asset_movie::FramePainter& paint, int fps = 10) {
    asset_movie::MovieFormat format;
    format.width = width;
    format.height = height;
    format.fpsNumerator = fps;
    format.fpsDenominator = 1;
    format.quality = 48;
    format.serial = 7;
    return asset_movie::WriteTheoraMovie(path, format, frames, paint, nullptr);
}

inline bool WriteFlatMovie(const std::string& path, int width, int height, const std::vector<Rgb>& frames,
                           int fps = 10) {
    auto paint = [&](int n, uint8_t* rgb) {
        for (int i = 0; i < width * height; ++i) {
            rgb[i * 3 + 0] = frames[n].r;
            rgb[i * 3 + 1] = frames[n].g;
            rgb[i * 3 + 2] = frames[n].b;
        }
        return true;
    };
    return WriteMovie(path, width, height, static_cast<int>(frames.size()), paint, fps);
}

// Frames of seeded noise: too costly to code for many of them to share one
// Ogg page, so a cut file loses only its last frames.
inline bool WriteNoiseMovie(const std::string& path, int width, int height, int frames) {
    auto paint = [&](int n, uint8_t* rgb) {
        uint32_t state = 2463534242u + static_cast<uint32_t>(n) * 7919u;
        for (int i = 0; i < width * height * 3; ++i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            rgb[i] = static_cast<uint8_t>(state);
        }
        return true;
    };
    return WriteMovie(path, width, height, frames, paint);
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The 8-bit channels of an RGB565 pixel.
inline Rgb Channels(uint16_t p) {
    return {static_cast<uint8_t>((p >> 11) << 3), static_cast<uint8_t>(((p >> 5) & 63) << 2),
            static_cast<uint8_t>((p & 31) << 3)};
}

// Within the tolerance that lossy coding and RGB565 leave.
inline bool Near(Rgb a, Rgb b, int tolerance = 24) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

}  // namespace movie_files
