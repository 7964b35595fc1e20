#pragma once
// The five music tracks (the menu song and the four game songs) and the
// rotation of the game songs by the player's song-enabled flags.
#include "game/sound_table.h"

class ruaMusic;

class CMusicPlayer {
public:
    // The one player, created on first use.
    static CMusicPlayer* GetInstance();
    ~CMusicPlayer();

    void LoadSongs();
    // Stops the song and deletes the five streams.
    void FreeSongs();
    // Nothing while the current song plays. forceMenu: the menu song (its
    // enabled flag is not looked at); else the next enabled game song after the
    // current one, or none (and no current song) when all four are disabled.
    void PlayNext(bool forceMenu);
    // Stops the playing song when its flag now disables it; an id outside 0-4
    // goes on as PlayNext(false); else plays that song (enabled or not) unless
    // it is already playing.
    void PlaySong(int songId);
    // Stops the current song and clears it.
    void Stop();
    bool IsSongCurrent(int songId) const;
    // Applies at once to the current song; a song that starts later takes the
    // music-volume setting.
    void SetVolume(float volume);
    float GetVolume() const { return volume_; }

private:
    CMusicPlayer() = default;
    CMusicPlayer(const CMusicPlayer&) = delete;
    CMusicPlayer& operator=(const CMusicPlayer&) = delete;

    bool IsCurrentPlaying();
    void Start(int songId);

    ruaMusic* songs_[kSongCount] = {};  // owned, null until loaded
    int current_ = -1;
    float volume_ = 1.0f;
};
