#pragma once
// F4 of the content map and waypoint editors: replaces one of the island's
// files in the game's assets folder, the one the player's program reads too.
// The first save of a run first keeps the file as it was in "<name>.bak"
// (written whole as well); when that copy fails the save is refused, so the
// island as it came is never lost. The outcome shows in the editor's notice
// ("Saved cmap.dat" or "Could not save cmap.dat: <reason>") and goes to
// stderr and the log.
#include <string>

#include "tools/editor.h"

// What became of writing one file: "Saved <name>" or "Could not save <name>:
// <reason>" in the notice, the same with the whole path on stderr and in the
// log. Shared by every editor that writes a file.
void ShowSaveOutcome(CEditorNotice& notice, const std::string& fileName, const std::string& path, bool ok,
                     const std::string& reason);
// A failed step's errno as the reason told (an unknown one as EIO).
std::string SaveFailureReason(int error);

class CIslandFileSaver {
public:
    // The owner's whole-file write: false with the failed step's errno in *error.
    using Writer = bool (*)(int* error);

    CIslandFileSaver(const char* fileName, Writer write) : fileName_(fileName), write_(write) {}

    bool Save(CEditorNotice& notice);
    // The file's place: the assets folder of the running game.
    std::string GetPath() const;
    std::string GetBackupPath() const { return GetPath() + ".bak"; }

private:
    // Keeps the file as it was before the run's first save; false with the
    // reason when it cannot.
    bool BackUp(std::string* reason);

    const char* fileName_;
    Writer write_;
    // The file this run has kept a copy of (or found missing); another
    // place, as another game folder, is backed up afresh.
    std::string backedUp_;
};
