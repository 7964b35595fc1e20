/*
 * Answers from the installed settings object, or from built-in defaults while none is installed;
 * an installed object must be uninstalled before it is destroyed.
 */
#include "game/sound_settings.h"

namespace {

class DefaultSoundSettings : public CSoundSettings {
public:
    bool IsSongEnabled(int) override { return true; }
    float GetMusicVolume() override { return 0.5f; }
};

CSoundSettings* g_settings = nullptr;

}  // namespace

void SetSoundSettings(CSoundSettings* settings) { g_settings = settings; }

CSoundSettings& GetSoundSettings() {
    static DefaultSoundSettings defaults;
    return g_settings ? *g_settings : defaults;
}
