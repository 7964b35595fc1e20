#pragma once
// A fresh folder per test, removed afterwards, and a per-user data folder
// pointed into it so no test touches the real home folder.
#include <string>

namespace testing_support {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    // Ends with '/'.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// TempDir that also becomes $XDG_DATA_HOME and $XDG_RUNTIME_DIR for its life.
class UserDataDir : public TempDir {
public:
    UserDataDir();
    ~UserDataDir();
    // The per-user folder the game will use, given the executable's base name.
    std::string UserFolder(const std::string& baseName) const;

private:
    std::string oldData_;
    std::string oldRuntime_;
    bool hadData_ = false;
    bool hadRuntime_ = false;
};

std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);

}  // namespace testing_support
