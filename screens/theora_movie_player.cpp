/*
 * Plays a movie by decoding as many frames as have fallen due on the clock. RenderFrame, IsPlaying
 * and StopPlay all go through Advance, so the movie moves on only while they are being called.
 * Open leaves it paused until Play. Stop closes the movie, so playing again needs a new Open.
 */
#include "screens/theora_movie_player.h"

#include <filesystem>
#include <system_error>

#include "engine/timing.h"

namespace {
// Bigger pictures than this are not a start-up movie.
constexpr int kMaxSide = 4096;
}  // namespace

bool CTheoraMoviePlayer::Open(const char* name, int width, int height) {
    if (!name || !*name || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    std::filesystem::path path(name);
    if (!path.has_parent_path()) {
        std::error_code error;
        path = std::filesystem::current_path(error) / path;
        if (error) return false;
    }
    path += ".ogv";
    playing_ = false;
    clockMs_ = 0;
    lastFrame_ = -1;
    if (!movie_.OpenFile(path, width, height)) {
        Close();
        return false;
    }
    width_ = width;
    height_ = height;
    bitmap_.assign(static_cast<size_t>(width) * height, 0);
    ShowCurrentFrame();
    return true;
}

void CTheoraMoviePlayer::Close() {
    Stop();
    bitmap_.clear();
    bitmap_.shrink_to_fit();
    width_ = height_ = 0;
}

void CTheoraMoviePlayer::ShowCurrentFrame() {
    const int w = movie_.GetWidth(), h = movie_.GetHeight();
    if (w <= 0 || h <= 0 || w > width_ || h > height_) return;
    const int x = (width_ - w) / 2, y = (height_ - h) / 2;
    // A 640 by 480 movie in an 800 by 600 bitmap starts at x 80, y 60, which is pixel 48080.
    movie_.CopyFrame(bitmap_.data() + static_cast<size_t>(y) * width_ + x, width_);
}

void CTheoraMoviePlayer::Advance() {
    if (!playing_ || !movie_.IsOpen()) return;
    const uint32_t played = getTimeMs() - clockMs_;
    bool fresh = false;
    while (!movie_.AtEnd() && movie_.FrameStartMs(movie_.GetFramesDecoded()) <= played)
        fresh = movie_.DecodeNextFrame() || fresh;
    if (fresh) ShowCurrentFrame();
    // The stream ends when the frame after the last one is asked for, which
    // happens once the last frame has had its time.
    if (movie_.AtEnd()) playing_ = false;
}

bool CTheoraMoviePlayer::RenderFrame(const uint16_t*& pixels) {
    if (!movie_.IsOpen() || bitmap_.empty()) return false;
    Advance();
    lastFrame_ = static_cast<int>(movie_.GetFramesDecoded() - 1);
    pixels = bitmap_.data();
    return true;
}

void CTheoraMoviePlayer::Play() {
    if (playing_ || !movie_.IsOpen() || movie_.AtEnd()) return;
    // With 400 ms played and the timer at 10000 this gives 9600; pausing at 10500 turns it back
    // into 900 ms played.
    clockMs_ = getTimeMs() - clockMs_;
    playing_ = true;
}

void CTheoraMoviePlayer::StopPlay() {
    // The picture holds the frame that was due when the movie paused.
    Advance();
    if (!playing_) return;
    clockMs_ = getTimeMs() - clockMs_;
    playing_ = false;
}

void CTheoraMoviePlayer::Stop() {
    playing_ = false;
    clockMs_ = 0;
    movie_.Close();
}

void CTheoraMoviePlayer::GotoFrame(int frame) {
    if (!movie_.IsOpen()) return;
    if (frame < 0) frame = 0;
    // Decoding only runs forwards, so going back means rewinding and decoding up to the target
    // again.
    if (frame < movie_.GetFramesDecoded() - 1 && !movie_.Rewind()) {
        playing_ = false;
        return;
    }
    while (movie_.GetFramesDecoded() - 1 < frame && movie_.DecodeNextFrame()) {
    }
    ShowCurrentFrame();
    const uint32_t at = movie_.FrameStartMs(movie_.GetFramesDecoded() - 1);
    // Set from the frame actually reached, which falls short of the target if the movie ends
    // first.
    clockMs_ = playing_ ? getTimeMs() - at : at;
}

bool CTheoraMoviePlayer::IsPlaying() {
    Advance();
    return playing_;
}
