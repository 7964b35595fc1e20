// Feeds arbitrary bytes to the splash movie's reader, as a movie file on disk
// would reach it, at the screen's picture size, and decodes and copies every
// frame it yields.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/movie/theora_movie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::TheoraMovie movie;
    if (!movie.Open(std::vector<uint8_t>(data, data + size), 800, 600)) return 0;
    std::vector<uint16_t> frame(static_cast<size_t>(movie.GetWidth()) * movie.GetHeight());
    uint32_t sum = 0;
    do {
        movie.CopyFrame(frame.data(), movie.GetWidth());
        sum += frame.back();
    } while (movie.DecodeNextFrame());
    movie.Rewind();
    return sum == 0xFFFFFFFFu;
}
