#pragma once
// Ogg Theora movie files written by the asset generators: frames handed in as
// RGB rows are converted to 4:2:0 Y'CbCr and encoded with libtheora into one
// Ogg stream with a fixed serial number, so the same frames give the same
// bytes on every build. The file is written beside the target first, so a
// failed run never leaves half a movie in the game folder.
#include <cstdint>
#include <functional>
#include <string>

namespace asset_movie {

struct MovieFormat {
    int width = 0;   // picture size; the coded frame is rounded up to 16
    int height = 0;
    int fpsNumerator = 30;
    int fpsDenominator = 1;
    int quality = 48;     // libtheora's 0-63
    uint32_t serial = 0;  // the Ogg stream's serial number
};

// Fills frame n as height rows of width x 3 bytes (R, G, B), top row first;
// false stops the movie with an error.
using FramePainter = std::function<bool(int frame, uint8_t* rgb)>;

bool WriteTheoraMovie(const std::string& path, const MovieFormat& format, int frameCount,
                      const FramePainter& paint, std::string* error);

}  // namespace asset_movie
