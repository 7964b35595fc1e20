// The start-up movie holder with a scripted three-frame player, and the
// game's own Theora player on fixture movies and on the generated splash
// movie.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "screens/flash_movie.h"
#include "screens/movie_player.h"
#include "screens/theora_movie_player.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/movie_files.h"

namespace {

// Three frames of 4 x 3 pixels in one colour each; every RenderFrame shows
// the next, and the movie stops playing after the third.
class FakePlayer : public CMoviePlayer {
public:
    // The log belongs to the test and must outlive the player. With opens false the player refuses
    // every movie but still records the attempt.
    explicit FakePlayer(std::vector<std::string>* calls, bool opens = true) : calls_(calls), opens_(opens) {}
    bool Open(const char* name, int width, int height) override {
        calls_->push_back("Open " + std::string(name) + " " + std::to_string(width) + "x" + std::to_string(height));
        return opens_;
    }
    void Close() override { calls_->push_back("Close"); }
    // The buffer holds 12 pixels for the 4 x 3 frame and is refilled by each call, so the pointer
    // handed out is good only until the next one. After the third frame the caller's pointer is
    // left untouched and false comes back.
    bool RenderFrame(const uint16_t*& pixels) override {
        if (frame_ >= 3) return false;
        pixels_.assign(12, kColours[frame_++]);
        pixels = pixels_.data();
        return true;
    }
    void Play() override { calls_->push_back("Play"); }
    void StopPlay() override { calls_->push_back("StopPlay"); }
    void Stop() override { calls_->push_back("Stop"); }
    // Only the index moves. The next RenderFrame shows the frame asked for, and going back to 0
    // makes IsPlaying true again.
    void GotoFrame(int frame) override {
        calls_->push_back("GotoFrame " + std::to_string(frame));
        frame_ = frame;
    }
    bool IsPlaying() override { return frame_ < 3; }

    // Three different values, so a raw pixel read back tells which frame was drawn. None of them
    // is 0, which the tests take for an undrawn pixel.
    static constexpr uint16_t kColours[3] = {0xF800, 0x07E0, 0x001F};

private:
    std::vector<std::string>* calls_;
    bool opens_;
    int frame_ = 0;
    std::vector<uint16_t> pixels_;
};

class FlashMovieTest : public screens_test::ScreensTest {
protected:
    // Reads the 16-bit pixel as stored, for exact comparison with the fake's colours. At splits it
    // into channels for the Theora tests, which compare with a tolerance because the codec is
    // lossy.
    uint16_t Raw(int x, int y) { return display->GetBackBuffer()->Row(y)[x]; }
    void Advance(uint32_t ms) { clock.AdvanceMs(ms); }
    movie_files::Rgb At(int x, int y) { return movie_files::Channels(Raw(x, y)); }
};

// Drawn at (10, 20), a 4 x 3 frame covers x 10 to 13 and y 20 to 22. So (13, 22) is its last pixel
// and (14, 22) must stay untouched. The call log pins the order: open, go to frame 0, then play,
// and at the end stop before close.
TEST_F(FlashMovieTest, HolderStartsDrawsAndStopsItsPlayer) {
    std::vector<std::string> calls;
    CFlashMovie movie(new FakePlayer(&calls));
    ASSERT_TRUE(movie.Start("assets/rua_flash", 4, 3));
    EXPECT_EQ(calls, (std::vector<std::string>{"Open assets/rua_flash 4x3", "GotoFrame 0", "Play"}));
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(movie.IsPlaying());
        movie.Draw(10, 20);
        EXPECT_EQ(Raw(10, 20), FakePlayer::kColours[frame]);
        EXPECT_EQ(Raw(13, 22), FakePlayer::kColours[frame]);
        EXPECT_EQ(Raw(14, 22), 0) << "only the frame's own width";
    }
    EXPECT_FALSE(movie.IsPlaying());
    Clear();
    movie.Draw(10, 20);
    EXPECT_EQ(Raw(10, 20), 0) << "no frame: nothing drawn";
    calls.clear();
    movie.Stop();
    EXPECT_EQ(calls, (std::vector<std::string>{"Stop", "Close"}));

    std::vector<std::string> refused;
    // One recorded call means that only Open was tried: neither GotoFrame nor Play may follow a
    // refusal.
    CFlashMovie none(new FakePlayer(&refused, false));
    EXPECT_FALSE(none.Start("x", 800, 600));
    EXPECT_EQ(refused.size(), 1u) << "a movie that does not open is not played";
}

// At 10 frames a second each of the three frames lasts 100 ms, so the movie ends at 300 ms. The 64
// x 48 picture in a space of 80 x 60 leaves borders of 8 and 6 pixels: (8, 6) is its first pixel
// and (5, 5) is border.
TEST_F(FlashMovieTest, TheoraPlayerShowsEachFrameAtItsTimeAndEnds) {
    const auto& colours = movie_files::ThreeColours();
    ASSERT_TRUE(movie_files::WriteFlatMovie(assets + "fixture.ogv", 64, 48, colours, 10));
    CFlashMovie movie;
    // A picture smaller than the space asked for is centred on black.
    ASSERT_TRUE(movie.Start((assets + "fixture").c_str(), 80, 60));
    movie.Draw(0, 0);
    EXPECT_TRUE(movie_files::Near(At(40, 30), colours[0]));
    EXPECT_EQ(Raw(5, 5), 0);
    EXPECT_TRUE(movie_files::Near(At(8, 6), colours[0]));
    Advance(99);
    movie.Draw(0, 0);
    EXPECT_TRUE(movie_files::Near(At(40, 30), colours[0])) << "frame 1 is due at 100 ms";
    Advance(1);
    movie.Draw(0, 0);
    EXPECT_TRUE(movie_files::Near(At(40, 30), colours[1]));
    EXPECT_TRUE(movie.IsPlaying());
    Advance(150);
    EXPECT_TRUE(movie.IsPlaying()) << "the last frame has its 100 ms";
    Advance(50);
    EXPECT_FALSE(movie.IsPlaying());
    // Unlike the scripted player, this one keeps handing out its last frame after the end, until
    // Stop.
    movie.Draw(0, 0);
    EXPECT_TRUE(movie_files::Near(At(40, 30), colours[2])) << "the last frame stays";
    movie.Stop();
    EXPECT_FALSE(movie.IsPlaying());
}

// Time counts only while playing. The pause comes at 120 ms, inside frame 1 (100 to 200 ms), and
// the 5000 ms after it add nothing. Playing 80 ms more reaches 200 ms, where frame 2 begins.
// GotoFrame moves the position back without stopping playback.
TEST_F(FlashMovieTest, TheoraPlayerPausesAndGoesBackToAFrame) {
    const auto& colours = movie_files::ThreeColours();
    ASSERT_TRUE(movie_files::WriteFlatMovie(assets + "fixture.ogv", 64, 48, colours, 10));
    CTheoraMoviePlayer player;
    ASSERT_TRUE(player.Open((assets + "fixture").c_str(), 64, 48));
    player.Play();
    const uint16_t* pixels = nullptr;
    Advance(120);
    player.StopPlay();
    Advance(5000);
    ASSERT_TRUE(player.RenderFrame(pixels));
    EXPECT_EQ(player.GetLastFrame(), 1) << "paused on the frame it showed";
    EXPECT_TRUE(player.IsPlaying() == false);
    player.Play();
    Advance(80);
    ASSERT_TRUE(player.RenderFrame(pixels));
    EXPECT_EQ(player.GetLastFrame(), 2);
    player.GotoFrame(0);
    ASSERT_TRUE(player.RenderFrame(pixels));
    EXPECT_EQ(player.GetLastFrame(), 0);
    // Row 24, column 32 is the middle of the 64 x 48 picture.
    EXPECT_TRUE(movie_files::Near(movie_files::Channels(pixels[24 * 64 + 32]), colours[0]));
    EXPECT_TRUE(player.IsPlaying());
    player.Close();
    EXPECT_FALSE(player.RenderFrame(pixels));
}

// Three ways to fail: no file, a file cut to its first 120 bytes, and a picture 64 wide for a
// space of 32. Draw and Stop must be harmless after them, and the same holder must still start a
// good movie.
TEST_F(FlashMovieTest, MissingCutOrOversizedMoviesDoNotStart) {
    ASSERT_TRUE(movie_files::WriteFlatMovie(assets + "whole.ogv", 64, 48, movie_files::ThreeColours()));
    std::vector<uint8_t> bytes = movie_files::ReadBytes(assets + "whole.ogv");
    bytes.resize(120);
    movie_files::WriteBytes(assets + "cut.ogv", bytes);
    CFlashMovie movie;
    EXPECT_FALSE(movie.Start((assets + "missing").c_str(), 800, 600));
    EXPECT_FALSE(movie.Start((assets + "cut").c_str(), 800, 600));
    EXPECT_FALSE(movie.Start((assets + "whole").c_str(), 32, 48));
    EXPECT_FALSE(movie.IsPlaying());
    movie.Draw(0, 0);
    movie.Stop();
    EXPECT_TRUE(movie.Start((assets + "whole").c_str(), 800, 600));
}

// The generated splash movie through the holder, drawn frame by frame as
// the splash screen does: about four seconds at 30 frames a second.
TEST_F(FlashMovieTest, GeneratedSplashMoviePlaysToItsEnd) {
    const char* build = std::getenv("HL_BUILD_DIR");
    const std::string folder = std::string(build ? build : ".") + "/game/";
    if (!std::filesystem::exists(folder + "assets/rua_flash.ogv")) GTEST_SKIP() << "no generated asset set";
    CFlashMovie movie;
    ASSERT_TRUE(movie.Start((folder + "assets/rua_flash").c_str(), 800, 600));
    movie.Draw(0, 0);
    const uint16_t first = Raw(400, 300);
    int frames = 0;
    // The limit of 1000 keeps a movie that never ends from hanging the test. At 33 ms a step, 115
    // to 125 steps are 3795 to 4125 ms.
    while (movie.IsPlaying() && frames < 1000) {
        movie.Draw(0, 0);
        Advance(33);
        ++frames;
    }
    EXPECT_GE(frames, 115);
    EXPECT_LE(frames, 125);
    EXPECT_FALSE(movie.IsPlaying());
    EXPECT_NE(Raw(400, 300), first) << "the badge has grown over the sunlit ground";
}

}  // namespace
