#pragma once
// Where the program lives and where each user's files go.
#include <string>

namespace plat {

// Full path of the running executable.
std::string ExePath();
// The executable's folder, ending with '/'.
std::string ExeFolder();
// Tests pretend to be an executable elsewhere (empty string: the real one).
void SetExePathOverride(const std::string& path);

// The executable's file name cut at its first dot ("game.beta" -> "game").
std::string ExeBaseName();

// The per-user folder $XDG_DATA_HOME/RUA/<base name>/ (default
// ~/.local/share/RUA/<base name>/), created on demand, ending with '/'.
// Empty when it can neither be found nor made.
std::string UserFolder();

// Folder for the single-instance socket: $XDG_RUNTIME_DIR when set, else the
// per-user folder. Ends with '/'.
std::string RuntimeFolder();

// Creates a folder and its parents; true when it exists afterwards.
bool MakeDirs(const std::string& path);

// True when the path names an existing folder.
bool IsDirectory(const std::string& path);

// True when the file can be opened for reading.
bool FileReadable(const std::string& path);

}  // namespace plat
