/*
 * Saves one island file in a fixed order: copy the old file, call the owner's writer, report the
 * outcome. Save drives it, and a failed BackUp keeps the writer from being called.
 */
#include "tools/island_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/game.h"
#include "platform/os/files.h"

std::string SaveFailureReason(int error) { return std::strerror(error ? error : EIO); }

void ShowSaveOutcome(CEditorNotice& notice, const std::string& fileName, const std::string& path, bool ok,
                     const std::string& reason) {
    const std::string shown = ok ? "Saved " + fileName : "Could not save " + fileName + ": " + reason;
    const std::string printed = ok ? "Saved " + path : "Could not save " + path + ": " + reason;
    notice.Show(shown.c_str(), printed.c_str());
}

std::string CIslandFileSaver::GetPath() const {
    ruaGame* game = ruaGame::Get();
    // Without a running game the bare name is used, which resolves against the working directory.
    return game ? game->GetAssetPath(fileName_) : std::string(fileName_);
}

bool CIslandFileSaver::BackUp(std::string* reason) {
    const std::string path = GetPath();
    // Later saves stop here; copying again would replace the kept original with an already edited
    // file.
    if (backedUp_ == path) return true;
    std::vector<uint8_t> old;
    int error = 0;
    if (!plat::ReadFile(path, &old, &error)) {
        // No file yet: there is nothing to keep, and what this run writes is
        // not the island it started from.
        if (error == ENOENT) {
            backedUp_ = path;
            return true;
        }
        *reason = "cannot read it to keep a copy: " + SaveFailureReason(error);
        return false;
    }
    const plat::WritePiece piece{old.data(), old.size()};
    const std::string backup = GetBackupPath();
    if (!plat::WriteFileAtomic(backup, &piece, 1, &error)) {
        *reason = "cannot keep the old file as " + std::string(fileName_) + ".bak: " + SaveFailureReason(error);
        return false;
    }
    // Set only once the copy is written, so a failed attempt is tried again at the next save.
    backedUp_ = path;
    return true;
}

bool CIslandFileSaver::Save(CEditorNotice& notice) {
    std::string reason;
    bool ok = BackUp(&reason);
    if (ok) {
        int error = 0;
        // A null writer leaves error at 0, which SaveFailureReason reports as EIO.
        ok = write_ && write_(&error);
        if (!ok) reason = SaveFailureReason(error);
    }
    ShowSaveOutcome(notice, fileName_, GetPath(), ok, reason);
    return ok;
}
