#pragma once
// The engine's game object: the game's identity (title, save name, screen
// size), where assets and per-user files lie, saved-game files with their
// header, the game clock and the random numbers. The game derives one class
// from it; there is exactly one instance.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

// The 12-byte header at the head of every saved-game file.
struct ruaSaveHeader {
    static constexpr size_t kSize = 12;
    static constexpr size_t kMagicOffset = 0;
    static constexpr size_t kStartTimeOffset = 4;
    static constexpr size_t kPayloadSizeOffset = 8;

    char magic[4] = {'r', 'u', 'a', 'g'};
    uint32_t startTime = 0;  // wall-clock second at which the game clock reads 0
    uint32_t payloadSize = 0;

    void Write(uint8_t out[kSize]) const;
    // False when the bytes are not a header with the "ruag" magic.
    bool Read(const uint8_t in[kSize]);
};

class ruaGame {
public:
    ruaGame();
    virtual ~ruaGame();
    ruaGame(const ruaGame&) = delete;
    ruaGame& operator=(const ruaGame&) = delete;

    // The game object, or nullptr before it exists.
    static ruaGame* Get();

    virtual std::string GetImagePath(const char* fileName);
    virtual std::string GetSoundPath(const char* fileName);
    virtual std::string GetAssetPath(const char* fileName);
    // Per-user folder + save name + slot number + ".rua".
    virtual std::string GetSavePath(int slot);
    virtual const char* GetWindowTitle() = 0;
    virtual const char* GetSaveName() = 0;
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual int GetDepth() = 0;
    virtual int GetSceneState() = 0;
    virtual int GetFrameRate() { return 30; }
    virtual bool IsReady() { return true; }
    virtual bool IsWindowed() = 0;
    virtual bool Load(int slot) = 0;
    virtual bool Save(int slot) = 0;

    // Seconds since the saved game's origin; never negative (a wall clock set
    // back before the origin moves the origin to now).
    int GetElapsedSeconds();

    // Header plus payload, written crash-safely: the old file stays intact
    // unless the new one was written completely. A failed write is reported
    // on stderr and in the log, naming the file and the reason, once until a
    // write of that file succeeds again.
    bool WriteSaveFile(const void* data, uint32_t size, int slot);
    // Accepts the file only when it holds the magic and exactly size payload
    // bytes; only then the file's start time becomes the clock's origin.
    // A temporary file left beside the slot by an unfinished write is removed
    // first and never read.
    bool ReadSaveFile(void* data, uint32_t size, int slot);
    // 0 when the file was removed; a leftover temporary file goes with it.
    int DeleteSaveFile(int slot);
    // A slot's file that was refused is kept beside it as "<file>.refused"
    // (replacing an older one) before anything can overwrite it. False when
    // the slot has no file to keep.
    bool KeepRefusedSaveFile(int slot);

    // Says a thing about the saved games on stderr and in the log, each text
    // once while the program runs.
    void TellOnce(const std::string& text);

    // What the player must be told at the end of the run about saving: the
    // per-user folder could not be written at start-up, or a save still
    // fails; empty when saving works.
    std::string GetSaveProblem() const;

    // The clock's origin (the global header's start time).
    static uint32_t GetStartTime();
    static void SetStartTime(uint32_t startTime);

protected:
    enum class AssetKind { Images, Sounds, Assets };
    std::string AssetPath(AssetKind kind, const char* fileName);

    uint8_t assetFolderDecided_ = 0;
    uint8_t useParentFolder_ = 0;

private:
    void NoteSaveResult(const std::string& path, bool ok, int error);

    // The files whose last save failed, each with its reason.
    std::map<std::string, std::string> failedSaves_;
    std::string lastFailedSave_;
    std::string userFolderProblem_;
    std::set<std::string> told_;
};

// 0 for n == 0, else the 15-bit generator modulo n.
int randN(int n);

// The executable's folder, ending with a separator.
std::string getExeFolder();
// Key in section "rua" of the settings file beside the executable; a missing
// file or key (or a path of 255 characters or more) gives the default.
int getIniInt(const char* key, int defaultValue, const char* settingsFile);
void getIniString(char* buffer, size_t size, const char* key, const char* defaultValue,
                  const char* settingsFile);
// The per-user path of a file, or the executable's folder when asked for or
// when the per-user folder cannot be made.
std::string getUserFilePath(const char* fileName, bool useExeFolder);
// The user's Desktop folder + file name, else the per-user path.
std::string getDesktopFilePath(const char* fileName);
