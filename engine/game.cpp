/*
 * Finds the paths of assets, saves and settings, writes and reads slot files behind a small
 * header, and runs the game clock. One global header serves both clock and saves: the constructor
 * stamps it with the current second, a save writes it out with the payload size filled in, and a
 * load replaces it only after its checks pass. Elapsed time therefore counts from the saved
 * origin, including the time the program was closed. The result of each save goes into a table of
 * failed files, from which the message for the end of the run is built.
 */
#include "engine/game.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/byte_io.h"
#include "engine/log.h"
#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/profile.h"
#include "platform/os/random.h"

namespace {
ruaGame* g_game = nullptr;
ruaSaveHeader g_header;

// Paths are refused at this length, so the longest one used has 254 characters.
constexpr size_t kMaxSettingsPath = 255;
}  // namespace

// Each field goes to its fixed offset, so the file's layout does not depend on the padding of the
// struct.
void ruaSaveHeader::Write(uint8_t out[kSize]) const {
    ByteWriter w(out, kSize);
    w.Bytes(kMagicOffset, magic, 4);
    w.U32(kStartTimeOffset, startTime);
    w.U32(kPayloadSizeOffset, payloadSize);
}

// All three fields are overwritten even when the magic is wrong, so a caller that must keep its
// old header reads into a temporary one.
bool ruaSaveHeader::Read(const uint8_t in[kSize]) {
    ByteReader r(in, kSize);
    r.Bytes(kMagicOffset, magic, 4);
    startTime = r.U32(kStartTimeOffset);
    payloadSize = r.U32(kPayloadSizeOffset);
    return std::memcmp(magic, "ruag", 4) == 0;
}

ruaGame::ruaGame() {
    g_game = this;
    uint32_t now = static_cast<uint32_t>(plat::GetClock().WallSeconds());
    g_header.startTime = now;
    plat::SeedRand(now);
    // Saves fail one by one later; the player hears of it at the end, so the
    // folder is looked at once while nothing is lost yet.
    std::string folder = getUserFilePath("", false);
    // In this case folder already holds the executable's folder, because getUserFilePath falls
    // back to it.
    if (plat::UserFolder().empty())
        TellOnce("The per-user folder could not be made: the games are saved in \"" + folder + "\".");
    // Creating a file in a folder takes both the write and the search right. The errno text is
    // fetched first, before other calls can change errno.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        std::string reason = std::strerror(errno);
        userFolderProblem_ = "The folder \"" + folder + "\" cannot be written (" + reason + "): the game cannot be saved.";
    }
}

ruaGame::~ruaGame() {
    // An object that is no longer the registered one must not unregister its successor.
    if (g_game == this) g_game = nullptr;
}

ruaGame* ruaGame::Get() { return g_game; }

uint32_t ruaGame::GetStartTime() { return g_header.startTime; }
void ruaGame::SetStartTime(uint32_t startTime) { g_header.startTime = startTime; }

// The first image or sound lookup settles for good whether assets lie beside the executable or one
// folder up; later lookups skip the file checks. Lookups of kind Assets never settle it.
std::string ruaGame::AssetPath(AssetKind kind, const char* fileName) {
    static const char* const kHere[] = {"images/", "sounds/", "assets/"};
    static const char* const kParent[] = {"../images/", "../sounds/", "../assets/"};
    int k = static_cast<int>(kind);
    std::string name = fileName ? fileName : "";
    std::string path = getUserFilePath((std::string(useParentFolder_ ? kParent[k] : kHere[k]) + name).c_str(), true);
    if (assetFolderDecided_) return path;

    if (plat::FileReadable(path)) {
        if (kind != AssetKind::Assets) assetFolderDecided_ = 1;
        return path;
    }
    useParentFolder_ = 1;
    std::string parent = getUserFilePath((std::string(kParent[k]) + name).c_str(), true);
    // A sound missing from the first folder settles on the parent folder without checking that the
    // file is there.
    if (kind == AssetKind::Sounds) {
        assetFolderDecided_ = 1;
        return parent;
    }
    // An Assets file found here leaves useParentFolder_ at 1 but undecided, so the next lookup of
    // any kind tries the parent folder first.
    if (plat::FileReadable(parent)) {
        if (kind == AssetKind::Images) assetFolderDecided_ = 1;
        return parent;
    }
    // Found nowhere: back to the folder beside the executable, but this one
    // lookup still answers with the parent path.
    useParentFolder_ = 0;
    if (kind == AssetKind::Images) assetFolderDecided_ = 1;
    return parent;
}

std::string ruaGame::GetImagePath(const char* fileName) { return AssetPath(AssetKind::Images, fileName); }
std::string ruaGame::GetSoundPath(const char* fileName) { return AssetPath(AssetKind::Sounds, fileName); }
std::string ruaGame::GetAssetPath(const char* fileName) { return AssetPath(AssetKind::Assets, fileName); }

std::string ruaGame::GetSavePath(int slot) {
    std::string name = std::string(GetSaveName()) + std::to_string(slot) + ".rua";
    return getUserFilePath(name.c_str(), false);
}

int ruaGame::GetElapsedSeconds() {
    int64_t now = plat::GetClock().WallSeconds();
    uint32_t now32 = static_cast<uint32_t>(now);
    // With origin 1000 and a clock set back to 900, the origin becomes 900 and the result 0; at
    // 905 it is 5. Without this the unsigned subtraction would wrap.
    if (now32 < g_header.startTime) g_header.startTime = now32;
    return static_cast<int>(now32 - g_header.startTime);
}

bool ruaGame::WriteSaveFile(const void* data, uint32_t size, int slot) {
    g_header.payloadSize = size;
    uint8_t head[ruaSaveHeader::kSize];
    g_header.Write(head);
    // Header and payload go out as two pieces of one atomic write, so a slot never holds one
    // without the other.
    plat::WritePiece pieces[] = {{head, sizeof(head)}, {data, size}};
    std::string path = GetSavePath(slot);
    plat::RemoveLeftoverTemp(path);
    int error = 0;
    bool ok = plat::WriteFileAtomic(path, pieces, 2, &error);
    NoteSaveResult(path, ok, error);
    return ok;
}

void ruaGame::NoteSaveResult(const std::string& path, bool ok, int error) {
    if (ok) {
        // The folder takes files after all (its rights changed meanwhile).
        userFolderProblem_.clear();
        failedSaves_.erase(path);
        if (lastFailedSave_ == path) lastFailedSave_.clear();
        return;
    }
    // Set before the early return below, so a repeated failure still becomes the latest one.
    lastFailedSave_ = path;
    // An error of 0 means no cause was given; its own text would read like success, so EIO stands
    // in.
    std::string reason = std::strerror(error ? error : EIO);
    // Once per file: an autosave failing every ten minutes says nothing new.
    if (!failedSaves_.emplace(path, reason).second) return;
    std::fprintf(stderr, "Could not save %s: %s\n", path.c_str(), reason.c_str());
    ruaLog::Get()->Printf("Could not save %s: %s", path.c_str(), reason.c_str());
}

// Prefers the file that failed last, then the first failed one in path order, then the start-up
// folder problem.
std::string ruaGame::GetSaveProblem() const {
    auto failed = failedSaves_.find(lastFailedSave_);
    if (failed == failedSaves_.end() && !failedSaves_.empty()) failed = failedSaves_.begin();
    if (failed != failedSaves_.end())
        return "Could not save the game to \"" + failed->first + "\" (" + failed->second +
               "): progress since the last save is lost.";
    return userFolderProblem_;
}

bool ruaGame::ReadSaveFile(void* data, uint32_t size, int slot) {
    std::string path = GetSavePath(slot);
    plat::RemoveLeftoverTemp(path);
    std::vector<uint8_t> bytes;
    if (!plat::ReadFile(path, &bytes)) return false;
    // Read takes 12 bytes unconditionally, and the subtraction further down would wrap on a
    // shorter file.
    if (bytes.size() < ruaSaveHeader::kSize) return false;
    ruaSaveHeader header;
    if (!header.Read(bytes.data()) || header.payloadSize != size) return false;
    // For a size of 100, a file of 111 bytes is refused and one of 112 accepted; bytes after the
    // payload are ignored.
    if (bytes.size() - ruaSaveHeader::kSize < size) return false;
    if (size) std::memcpy(data, bytes.data() + ruaSaveHeader::kSize, size);
    g_header = header;
    return true;
}

// Copies the file instead of renaming it, so the slot keeps its own. The result tells whether the
// slot's file could be read; a failed copy is reported through TellOnce.
bool ruaGame::KeepRefusedSaveFile(int slot) {
    const std::string path = GetSavePath(slot);
    std::vector<uint8_t> bytes;
    if (!plat::ReadFile(path, &bytes)) return false;
    const std::string kept = path + ".refused";
    plat::WritePiece piece{bytes.data(), bytes.size()};
    int error = 0;
    if (!plat::WriteFileAtomic(kept, &piece, 1, &error))
        TellOnce("Could not keep " + kept + ": " + std::strerror(error ? error : EIO));
    return true;
}

void ruaGame::TellOnce(const std::string& text) {
    if (!told_.insert(text).second) return;
    std::fprintf(stderr, "%s\n", text.c_str());
    ruaLog::Get()->Printf("%s", text.c_str());
}

int ruaGame::DeleteSaveFile(int slot) {
    std::string path = GetSavePath(slot);
    plat::RemoveLeftoverTemp(path);
    return plat::RemoveFile(path);
}

int randN(int n) {
    // Answered here because a modulo by zero is undefined.
    if (n == 0) return 0;
    return plat::RandBelow(n);
}

std::string getExeFolder() { return plat::ExeFolder(); }

int getIniInt(const char* key, int defaultValue, const char* settingsFile) {
    std::string path = plat::ExeFolder() + (settingsFile ? settingsFile : "");
    if (path.size() >= kMaxSettingsPath) return defaultValue;
    return plat::ProfileInt(path, "rua", key, defaultValue);
}

void getIniString(char* buffer, size_t size, const char* key, const char* defaultValue,
                  const char* settingsFile) {
    std::string path = plat::ExeFolder() + (settingsFile ? settingsFile : "");
    if (path.size() >= kMaxSettingsPath) {
        if (!buffer || size == 0) return;
        size_t n = defaultValue ? std::strlen(defaultValue) : 0;
        // Leaves room for the terminator: a size of 4 cuts "rumble" to "rum". A size of 0 has
        // already returned, as size - 1 would wrap.
        if (n > size - 1) n = size - 1;
        if (n) std::memcpy(buffer, defaultValue, n);
        buffer[n] = '\0';
        return;
    }
    plat::ProfileString(path, "rua", key, defaultValue, buffer, size);
}

std::string getUserFilePath(const char* fileName, bool useExeFolder) {
    std::string folder;
    if (!useExeFolder) folder = plat::UserFolder();
    if (folder.empty()) folder = plat::ExeFolder();
    // No separator is added, so the folder must already end with one.
    return folder + (fileName ? fileName : "");
}

std::string getDesktopFilePath(const char* fileName) {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME, or a home without a Desktop folder, leads to the per-user path.
    if (home && *home) {
        std::string desktop = std::string(home) + "/Desktop";
        if (plat::IsDirectory(desktop)) return desktop + "/" + (fileName ? fileName : "");
    }
    return getUserFilePath(fileName, false);
}
