/*
 * Derives folders from the executable's path and the environment. An override replaces the path
 * reported by the system, and through ExePath it also steers the executable's folder, base name
 * and per-user folder. UserFolder creates what it names, while RuntimeFolder falls back first to
 * that folder and then to the one holding the executable.
 */
#include "platform/os/paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {
std::string g_exeOverride;

std::string EnvOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string HomeFolder() {
    std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) return home;
    // The account database answers when HOME is unset or empty.
    if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}
}  // namespace

std::string ExePath() {
    if (!g_exeOverride.empty()) return g_exeOverride;
    char buf[4096];
    // readlink adds no terminator, so one byte is held back for it.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return "./hamletta";
    buf[n] = '\0';
    return buf;
}

std::string ExeFolder() {
    std::string p = ExePath();
    size_t slash = p.rfind('/');
    return slash == std::string::npos ? std::string("./") : p.substr(0, slash + 1);
}

void SetExePathOverride(const std::string& path) { g_exeOverride = path; }

std::string ExeBaseName() {
    std::string p = ExePath();
    size_t slash = p.rfind('/');
    std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool MakeDirs(const std::string& path) {
    if (path.empty()) return false;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Starting at pos + 1 skips a leading slash: "/a/b" makes "/a", then "/a/b".
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty()) continue;
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st{};
    // mkdir also reports EEXIST for a plain file, so only this check proves that a folder is
    // there.
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string UserFolder() {
    std::string base = EnvOrEmpty("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, otherwise the folder would depend on the working
    // directory.
    if (base.empty() || base[0] != '/') {
        std::string home = HomeFolder();
        if (home.empty()) return {};
        base = home + "/.local/share";
    }
    std::string folder = base + "/RUA/" + ExeBaseName();
    // Asked for every save path: one look when the folder is already there.
    if (!IsDirectory(folder) && !MakeDirs(folder)) return {};
    return folder + "/";
}

std::string RuntimeFolder() {
    std::string run = EnvOrEmpty("XDG_RUNTIME_DIR");
    // Unlike the data folder, this one must already exist; it is not created here.
    if (!run.empty() && run[0] == '/') {
        struct stat st{};
        if (stat(run.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return run + "/";
    }
    std::string user = UserFolder();
    return user.empty() ? ExeFolder() : user;
}

bool IsDirectory(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileReadable(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

}  // namespace plat
