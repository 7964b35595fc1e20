// The splash movie's reader: frames decoded in order with their colours and
// times, the picture-size and stream checks, cut and foreign files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/movie/theora_movie.h"
#include "tests/support/movie_files.h"
#include "tests/support/temp_dir.h"

namespace {

using movie_files::Channels;
using movie_files::Near;

// gtest builds a new fixture object for each test, so every test gets its own folder and its
// numbering starts again at m1.ogv.
class TheoraMovieTest : public ::testing::Test {
protected:
    std::string Fixture(int width, int height, const std::vector<movie_files::Rgb>& frames, int fps = 10) {
        std::string path = dir.Path() + "m" + std::to_string(++made) + ".ogv";
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function returning a string.
        EXPECT_TRUE(movie_files::WriteFlatMovie(path, width, height, frames, fps));
        return path;
    }
    static movie_files::Rgb Centre(const plat::TheoraMovie& movie) {
        std::vector<uint16_t> pixels(static_cast<size_t>(movie.GetWidth()) * movie.GetHeight());
        movie.CopyFrame(pixels.data(), movie.GetWidth());
        // Half the pixels plus half a row lands mid-picture: for 64 x 48 that is 1536 + 32, row 24
        // and column 32.
        return Channels(pixels[pixels.size() / 2 + movie.GetWidth() / 2]);
    }
    testing_support::TempDir dir;
    int made = 0;
};

// The table-driven conversion against the formula, over every luma and
// chroma value (every fifth red chroma, and the ends).
TEST(MovieColours, TablesGiveTheFormulasPixels) {
    auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
    for (int y = 0; y < 256; ++y)
        for (int cb = 0; cb < 256; ++cb)
            for (int cr = 0; cr < 256; cr = cr == 250 ? 254 : cr == 254 ? 255 : cr + 5) {
                // Fixed point with 8 fraction bits; the 128 added once in c rounds all three sums.
                // Luma 16 with neutral chroma gives 128 >> 8 = 0, and luma 235 gives (298 * 219 +
                // 128) >> 8 = 255.
                const int c = 298 * (y - 16) + 128, d = cb - 128, e = cr - 128;
                const int r = clamp((c + 409 * e) >> 8), g = clamp((c - 100 * d - 208 * e) >> 8),
                          b = clamp((c + 516 * d) >> 8);
                const uint16_t want = static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
                ASSERT_EQ(plat::YcbcrToRgb565(y, cb, cr), want) << y << " " << cb << " " << cr;
            }
}

TEST_F(TheoraMovieTest, DecodesEveryFrameInOrderThenEnds) {
    const auto& colours = movie_files::ThreeColours();
    plat::TheoraMovie movie;
    // Opening already decodes the first frame, so the loop below calls DecodeNextFrame only from n
    // = 1 on.
    ASSERT_TRUE(movie.OpenFile(Fixture(64, 48, colours), 800, 600));
    EXPECT_EQ(movie.GetWidth(), 64);
    EXPECT_EQ(movie.GetHeight(), 48);
    // Fixture defaults to 10 frames a second, so frame 2 starts at 200 ms.
    EXPECT_EQ(movie.FrameStartMs(2), 200u);
    for (int n = 0; n < 3; ++n) {
        if (n > 0) {
            ASSERT_TRUE(movie.DecodeNextFrame());
        }
        EXPECT_EQ(movie.GetFramesDecoded(), n + 1);
        EXPECT_TRUE(Near(Centre(movie), colours[n])) << "frame " << n;
    }
    // Showing the last frame is not yet the end: AtEnd turns true only once a decode has found
    // nothing more.
    EXPECT_FALSE(movie.AtEnd());
    EXPECT_FALSE(movie.DecodeNextFrame());
    EXPECT_TRUE(movie.AtEnd());
    EXPECT_TRUE(Near(Centre(movie), colours[2])) << "the last frame stays";

    // Like opening, rewinding leaves the first frame decoded, hence a count of 1.
    ASSERT_TRUE(movie.Rewind());
    EXPECT_EQ(movie.GetFramesDecoded(), 1);
    EXPECT_TRUE(Near(Centre(movie), colours[0]));
}

TEST_F(TheoraMovieTest, PictureSizesThatAreNotBlocksAreCroppedExactly) {
    plat::TheoraMovie movie;
    // Theora codes whole 16 x 16 blocks, so 50 x 30 is stored as 64 x 32 and has to be cropped.
    ASSERT_TRUE(movie.OpenFile(Fixture(50, 30, {{250, 250, 250}}), 50, 30));
    EXPECT_EQ(movie.GetWidth(), 50);
    EXPECT_EQ(movie.GetHeight(), 30);
    // The target rows are 60 pixels wide, ten more than the picture, and prefilled with a marker.
    // Index 29 * 60 + 49 is the picture's last pixel; the one after it must keep the marker.
    std::vector<uint16_t> pixels(60 * 30, 0x1234);
    movie.CopyFrame(pixels.data(), 60);
    EXPECT_TRUE(Near(Channels(pixels[29 * 60 + 49]), {250, 250, 250}));
    EXPECT_EQ(pixels[29 * 60 + 50], 0x1234) << "nothing beyond the picture's width is written";
}

TEST_F(TheoraMovieTest, RefusesPicturesLargerThanAskedFor) {
    std::string path = Fixture(64, 48, movie_files::ThreeColours());
    plat::TheoraMovie movie;
    // Each limit is one too small on its own, and the last call shows that an exact fit is
    // accepted by the same object after the refusals.
    EXPECT_FALSE(movie.OpenFile(path, 63, 48));
    EXPECT_FALSE(movie.OpenFile(path, 64, 47));
    EXPECT_FALSE(movie.IsOpen());
    EXPECT_TRUE(movie.OpenFile(path, 64, 48));
}

TEST_F(TheoraMovieTest, CutAndForeignFilesFailCleanly) {
    std::vector<uint8_t> whole = movie_files::ReadBytes(Fixture(64, 48, movie_files::ThreeColours()));
    ASSERT_GT(whole.size(), 200u);
    plat::TheoraMovie movie;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> refused = {
        {"empty", {}},
        {"not Ogg", std::vector<uint8_t>(500, 0x5a)},
        {"cut in the headers", std::vector<uint8_t>(whole.begin(), whole.begin() + 100)},
        {"Ogg with the Theora signature broken", [&] {
             std::vector<uint8_t> b = whole;
             // Theora's first header packet starts with byte 0x80 and the word theora. Only that
             // first match is altered, and the bound i + 6 < size keeps the seven bytes read
             // inside the vector.
             for (size_t i = 0; i + 6 < b.size(); ++i)
                 if (b[i] == 0x80 && std::string(b.begin() + i + 1, b.begin() + i + 7) == "theora") {
                     b[i + 1] = 'X';
                     break;
                 }
             return b;
         }()},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(movie.Open(c.bytes, 800, 600)) << c.what;
        EXPECT_FALSE(movie.IsOpen()) << c.what;
        EXPECT_FALSE(movie.DecodeNextFrame()) << c.what;
    }
    // Cut in the middle of its frames: what is there plays, then the movie ends.
    std::string noisy = dir.Path() + "noise.ogv";
    // Noise compresses badly, so frame data makes up much of the file and a cut at two thirds
    // falls among the frames rather than in the headers.
    ASSERT_TRUE(movie_files::WriteNoiseMovie(noisy, 64, 48, 8));
    std::vector<uint8_t> bytes = movie_files::ReadBytes(noisy);
    ASSERT_TRUE(movie.Open(bytes, 800, 600));
    while (movie.DecodeNextFrame()) {
    }
    // One frame from Open and seven from the loop: the baseline that the shortened copy must stay
    // below.
    EXPECT_EQ(movie.GetFramesDecoded(), 8);
    bytes.resize(bytes.size() * 2 / 3);
    ASSERT_TRUE(movie.Open(bytes, 800, 600));
    while (movie.DecodeNextFrame()) {
    }
    EXPECT_TRUE(movie.AtEnd());
    EXPECT_GE(movie.GetFramesDecoded(), 1);
    EXPECT_LT(movie.GetFramesDecoded(), 8);
    EXPECT_FALSE(movie.OpenFile(dir.Path() + "missing.ogv", 800, 600));
}

}  // namespace
