/*
 * Plays one song at a time and remembers it in current_, which also serves as the position in the
 * game-song rotation. PlaySong and PlayNext both end in Start, which applies the saved music
 * volume before playing. LoadSongs must run first for anything to be heard, since an empty slot is
 * skipped silently.
 */
#include "game/music_player.h"

#include "engine/sound.h"
#include "game/sound_settings.h"

namespace {
constexpr int kFirstGameSong = 1;
constexpr int kLastGameSong = 4;
}  // namespace

CMusicPlayer* CMusicPlayer::GetInstance() {
    static CMusicPlayer player;
    return &player;
}

CMusicPlayer::~CMusicPlayer() { FreeSongs(); }

void CMusicPlayer::LoadSongs() {
    for (int i = 0; i < kSongCount; ++i)
        if (!songs_[i]) songs_[i] = new ruaMusic(kSongFiles[i]);
}

void CMusicPlayer::FreeSongs() {
    Stop();
    for (ruaMusic*& song : songs_) {
        delete song;
        song = nullptr;
    }
}

bool CMusicPlayer::IsCurrentPlaying() { return current_ >= 0 && songs_[current_] && songs_[current_]->IsPlaying(); }

void CMusicPlayer::Start(int songId) {
    // Set even when the stream is not loaded, so the rotation still moves on from this id.
    current_ = songId;
    volume_ = GetSoundSettings().GetMusicVolume();
    if (ruaMusic* song = songs_[songId]) {
        song->SetVolume(volume_);
        song->Play(false);
    }
}

void CMusicPlayer::PlayNext(bool forceMenu) {
    if (IsCurrentPlaying()) return;
    if (forceMenu) {
        if (songs_[kMenuSong] && songs_[kMenuSong]->IsPlaying()) return;
        Start(kMenuSong);
        return;
    }
    // Song 2 leads to 3; song 4, no song (-1) or any id below 1 leads to 1.
    int candidate = (current_ < kFirstGameSong || current_ == kLastGameSong) ? kFirstGameSong : current_ + 1;
    // Four tries go round all the game songs, back to the one that just ended.
    for (int tries = 0; tries < kLastGameSong; ++tries) {
        if (GetSoundSettings().IsSongEnabled(candidate)) {
            Start(candidate);
            return;
        }
        candidate = candidate == kLastGameSong ? kFirstGameSong : candidate + 1;
    }
    current_ = -1;
}

void CMusicPlayer::PlaySong(int songId) {
    // Stops the stream but keeps current_, so PlayNext below carries on from it: with song 2
    // disabled, PlaySong(-1) tries 3 first. Calling Stop() here would restart the rotation at song
    // 1.
    if (IsCurrentPlaying() && !GetSoundSettings().IsSongEnabled(current_)) songs_[current_]->Stop();
    if (songId < 0 || songId >= kSongCount) {
        PlayNext(false);
        return;
    }
    if (songs_[songId] && songs_[songId]->IsPlaying()) return;
    if (current_ >= 0 && songs_[current_]) songs_[current_]->Stop();
    Start(songId);
}

void CMusicPlayer::Stop() {
    if (current_ >= 0 && songs_[current_]) songs_[current_]->Stop();
    current_ = -1;
}

bool CMusicPlayer::IsSongCurrent(int songId) const { return songId >= 0 && songId == current_; }

void CMusicPlayer::SetVolume(float volume) {
    volume_ = volume;
    if (current_ >= 0 && songs_[current_]) songs_[current_]->SetVolume(volume);
}
