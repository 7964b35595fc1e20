/*
 * Plays the opening in turns: a movie or the first picture, then the remaining pictures, then the
 * loading scene. pictureIndex_ is the current turn; Tick moves it on when the movie ends or
 * pictureDeadline_ passes, and a click or a typed character moves it on at once. The movie takes
 * the place of picture 0 unless stillPictures_ is set during activation. The first tick also
 * starts the music, guarded by started_.
 */
#include "screens/splash_scene.h"

#include "engine/display.h"
#include "engine/game.h"
#include "engine/image.h"
#include "engine/input.h"
#include "game/game.h"
#include "game/music_player.h"
#include "game/scene_ids.h"
#include "screens/flash_movie.h"

namespace {

constexpr const char* kPictureFiles[CSplashScene::kMaxPictures] = {"SPLASH_BG.JPG", "SPLASH1_BG.JPG",
                                                                    "SPLASH2_BG.JPG", "SPLASH3_BG.JPG"};
constexpr const char* kMovieName = "rua_flash";
constexpr int kMovieWidth = 800;
constexpr int kMovieHeight = 600;

}  // namespace

CSplashScene::CSplashScene() : display_(ruaDisplay::Get()), game_(CGame::GetInstance()) {
    // A missing picture moves the later ones forward.
    for (const char* file : kPictureFiles)
        if (imageFileExists(file)) pictures_[pictureCount_++] = new ruaImage(file);
}

CSplashScene::~CSplashScene() {
    for (ruaImage*& picture : pictures_) {
        delete picture;
        picture = nullptr;
    }
}

// Fractions are dropped, so a picture whose turn starts at 10.9 seconds is timed from 10 and stays
// slightly shorter than kPictureSeconds.
uint32_t CSplashScene::Now() const { return static_cast<uint32_t>(game_->GetElapsedSeconds()); }

void CSplashScene::OnActivated(bool on) {
    if (on) {
        if (display_) display_->EnableSoftwareCursor(false);
        stillPictures_ = getIniInt("ForceStaticSplash", 0, "rua.ini") != 0;
        // No system version rules the movie out here: only the file and the
        // switch above decide.
        if (!stillPictures_ &&
            !CFlashMovie::GetInstance()->Start(game_->GetAssetPath(kMovieName).c_str(), kMovieWidth, kMovieHeight))
            stillPictures_ = 1;
        return;
    }
    if (!stillPictures_) CFlashMovie::GetInstance()->Stop();
    if (display_) display_->EnableSoftwareCursor(true);
}

void CSplashScene::Tick() {
    if (!started_) {
        game_->RefreshSlots();
        // The menu song plays when there is no player yet or when every game
        // song is switched off.
        bool menuOnly = game_->GetSettings().currentSlot == 0;
        if (!menuOnly) {
            menuOnly = true;
            for (int song = 1; song <= 4; ++song)
                if (game_->IsSongEnabled(song)) menuOnly = false;
        }
        CMusicPlayer* music = CMusicPlayer::GetInstance();
        music->SetVolume(game_->GetMusicVolume());
        music->LoadSongs();
        music->PlayNext(menuOnly);
        // Set even when the movie has the first turn; it is not read then, and the next picture
        // gets a deadline of its own.
        pictureDeadline_ = Now() + kPictureSeconds;
        started_ = 1;
    }
    const bool movieTurn = pictureIndex_ == 0 && !stillPictures_;
    const bool ended = movieTurn ? !CFlashMovie::GetInstance()->IsPlaying() : Now() >= pictureDeadline_;
    if (ended) NextPicture();
}

void CSplashScene::NextPicture() {
    ++pictureIndex_;
    // With two pictures, index 1 gets a new deadline and index 2 leaves. With none, the first call
    // already leaves.
    if (pictureIndex_ < pictureCount_)
        pictureDeadline_ = Now() + kPictureSeconds;
    else
        Leave();
}

void CSplashScene::Leave() {
    SetActive(false);
    game_->SetSceneState(eScene_Loading);
}

void CSplashScene::Draw() {
    if (!display_ || pictureCount_ == 0) return;
    if (pictureIndex_ == 0 && !stillPictures_)
        CFlashMovie::GetInstance()->Draw(0, 0);
    else if (pictureIndex_ < pictureCount_)
        display_->DrawImage(pictures_[pictureIndex_], 0, 0);
}

void CSplashScene::Skip() {
    CFlashMovie::GetInstance()->Stop();
    // The next index is tested before moving, so on leaving, pictureIndex_ stays at the last
    // picture.
    if (pictureIndex_ < 3 && pictureIndex_ + 1 < pictureCount_) {
        ++pictureIndex_;
        pictureDeadline_ = Now() + kPictureSeconds;
    } else {
        Leave();
    }
}

bool CSplashScene::OnMouse(int type, int, int) {
    if (type == eMouse_Down) Skip();
    return false;
}

bool CSplashScene::OnKey(int type, int, int) {
    // Only the character event skips, so a key that also sends a down event moves on once and not
    // twice.
    if (type == eKey_Char) Skip();
    return false;
}
