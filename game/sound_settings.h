#pragma once
// The player's sound settings that the music player reads each time it starts
// a song. The game object provides them; until it installs itself, the
// defaults of a new game apply (every song enabled, music volume 0.5).

class CSoundSettings {
public:
    virtual ~CSoundSettings() = default;
    // The song-enabled flag of a SongId 0-4 (0 is the menu song).
    virtual bool IsSongEnabled(int songId) = 0;
    // 0..1.
    virtual float GetMusicVolume() = 0;
};

// Installs the settings (not owned); nullptr goes back to the defaults.
void SetSoundSettings(CSoundSettings* settings);
CSoundSettings& GetSoundSettings();
