// The generated splash movie: the game's reader plays it at the screen's size
// for four seconds, it ends on the still studio card, and a second run of the
// generator writes the same bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gfx/decode.h"
#include "platform/movie/theora_movie.h"
#include "tests/support/temp_dir.h"

namespace {

std::string GameDir() {
    const char* build = std::getenv("HL_BUILD_DIR");
    return std::string(build ? build : ".") + "/game/";
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SplashMovieFile, PlaysFourSecondsAtTheScreensSizeAndEndsOnTheStillCard) {
    plat::TheoraMovie movie;
    ASSERT_TRUE(movie.OpenFile(GameDir() + "assets/rua_flash.ogv", 800, 600));
    EXPECT_EQ(movie.GetWidth(), 800);
    EXPECT_EQ(movie.GetHeight(), 600);
    while (movie.DecodeNextFrame()) {
    }
    EXPECT_EQ(movie.GetFramesDecoded(), 120);
    EXPECT_EQ(movie.FrameStartMs(120), 4000u);

    std::vector<uint16_t> last(800 * 600);
    movie.CopyFrame(last.data(), 800);
    std::vector<uint8_t> jpeg = ReadBytes(GameDir() + "images/SPLASH_BG.JPG");
    plat::Rgba8Picture still;
    ASSERT_EQ(plat::DecodeJpeg(jpeg.data(), jpeg.size(), &still), plat::kGfxOk);
    ASSERT_EQ(still.width, 800);
    // Lossy coding on both sides: compare the mean difference per channel.
    long total = 0, samples = 0;
    for (int y = 0; y < 600; y += 5)
        for (int x = 0; x < 800; x += 5) {
            uint16_t p = last[static_cast<size_t>(y) * 800 + x];
            const uint8_t* s = &still.pixels[(static_cast<size_t>(y) * 800 + x) * 4];
            total += std::abs(((p >> 11) << 3) - s[0]) + std::abs((((p >> 5) & 63) << 2) - s[1]) +
                     std::abs(((p & 31) << 3) - s[2]);
            samples += 3;
        }
    EXPECT_LT(total / samples, 10);
}

TEST(SplashMovieFile, ASecondRunWritesTheSameBytes) {
    testing_support::TempDir dir;
    std::string command = std::string("'") + HL_MOVIE_GENERATOR + "' '" + dir.Path() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<uint8_t> again = ReadBytes(dir.Path() + "rua_flash.ogv");
    EXPECT_FALSE(again.empty());
    EXPECT_TRUE(again == ReadBytes(GameDir() + "assets/rua_flash.ogv")) << "the movie differs between runs";
}

}  // namespace
