/*
 * Passes a movie player's frames to the display: Start opens the movie and keeps its size, Draw
 * uses that size to copy the current frame, and Stop closes the player.
 */
#include "screens/flash_movie.h"

#include "engine/display.h"
#include "screens/theora_movie_player.h"

namespace {
CFlashMovie* g_instance = nullptr;
// The display's pixel format code for packed RGB565.
constexpr int kFormatRgb565 = 4;
}  // namespace

CFlashMovie* CFlashMovie::GetInstance() {
    if (!g_instance) g_instance = new CFlashMovie();
    return g_instance;
}

void CFlashMovie::Destroy() {
    // Cleared before the delete, so a later GetInstance makes a new holder.
    CFlashMovie* gone = g_instance;
    g_instance = nullptr;
    delete gone;
}

CFlashMovie::CFlashMovie() : player_(new CTheoraMoviePlayer()) {}

CFlashMovie::CFlashMovie(CMoviePlayer* player) : player_(player) {}

CFlashMovie::~CFlashMovie() {
    if (player_) player_->Close();
    delete player_;
}

bool CFlashMovie::Start(const char* name, int width, int height) {
    // Draw needs the size to read the frame's pixels.
    width_ = width;
    height_ = height;
    if (!player_ || !player_->Open(name, width, height)) return false;
    player_->GotoFrame(0);
    player_->Play();
    return true;
}

void CFlashMovie::Draw(int x, int y) {
    ruaDisplay* display = ruaDisplay::Get();
    const uint16_t* pixels = nullptr;
    // Without a frame nothing is drawn, and the screen keeps what it had.
    if (!display || !player_ || !player_->RenderFrame(pixels) || !pixels) return;
    display->DrawPixels565(x, y, width_, height_, kFormatRgb565, pixels, 0);
}

void CFlashMovie::Stop() {
    if (!player_) return;
    player_->Stop();
    player_->Close();
}

bool CFlashMovie::IsPlaying() { return player_ && player_->IsPlaying(); }
