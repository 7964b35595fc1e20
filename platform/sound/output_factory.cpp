/*
 * One process-wide kind, silent until changed, decides which output object gets built. A new
 * choice affects later CreateSoundOutput and PrepareSoundOutput calls and leaves outputs that
 * already exist as they are.
 */
#include "platform/sound/sdl_output.h"
#include "platform/sound/silent_output.h"
#include "platform/sound/sound_output.h"

namespace plat {
namespace {
SoundOutputKind g_kind = SoundOutputKind::Silent;
}  // namespace

void SelectSoundOutput(SoundOutputKind kind) { g_kind = kind; }
SoundOutputKind SelectedSoundOutput() { return g_kind; }

std::unique_ptr<SoundOutput> CreateSoundOutput() {
    if (g_kind == SoundOutputKind::Sdl) return std::make_unique<sound::SdlSoundOutput>();
    return std::make_unique<sound::SilentSoundOutput>();
}

void PrepareSoundOutput() {
    if (g_kind == SoundOutputKind::Sdl) sound::SdlSoundOutput::Prepare();
}

}  // namespace plat
