#include "tools/island_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/game.h"
#include "platform/os/files.h"

namespace {

std::string Reason(int error) { return std::strerror(error ? error : EIO); }

}  // namespace

std::string CIslandFileSaver::GetPath() const {
    ruaGame* game = ruaGame::Get();
    return game ? game->GetAssetPath(fileName_) : std::string(fileName_);
}

bool CIslandFileSaver::BackUp(std::string* reason) {
    const std::string path = GetPath();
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
        *reason = "cannot read it to keep a copy: " + Reason(error);
        return false;
    }
    const plat::WritePiece piece{old.data(), old.size()};
    const std::string backup = GetBackupPath();
    if (!plat::WriteFileAtomic(backup, &piece, 1, &error)) {
        *reason = "cannot keep the old file as " + std::string(fileName_) + ".bak: " + Reason(error);
        return false;
    }
    backedUp_ = path;
    return true;
}

bool CIslandFileSaver::Save(CEditorNotice& notice) {
    std::string reason;
    bool ok = BackUp(&reason);
    if (ok) {
        int error = 0;
        ok = write_ && write_(&error);
        if (!ok) reason = Reason(error);
    }
    const std::string path = GetPath();
    std::string shown, printed;
    if (ok) {
        shown = "Saved " + std::string(fileName_);
        printed = "Saved " + path;
    } else {
        shown = "Could not save " + std::string(fileName_) + ": " + reason;
        printed = "Could not save " + path + ": " + reason;
    }
    notice.Show(shown.c_str(), printed.c_str());
    return ok;
}
