/*
 * Gives a test its own folder and, for UserDataDir, points two environment variables into it until
 * the object goes. The base class is built first and destroyed last, so the folder exists before
 * the variables name it and outlasts their restoring.
 */
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
    // mkdtemp replaces the six X's in place, so it needs this writable string.
    std::string base = std::filesystem::temp_directory_path().string() + "/hl-test-XXXXXX";
    if (!mkdtemp(base.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = base + "/";
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

namespace {
// had tells an unset variable from one set to an empty string, so Restore can unset it again.
void Keep(const char* name, std::string* value, bool* had) {
    const char* v = std::getenv(name);
    *had = v != nullptr;
    if (v) *value = v;
}
void Restore(const char* name, const std::string& value, bool had) {
    if (had)
        setenv(name, value.c_str(), 1);
    else
        unsetenv(name);
}
}  // namespace

UserDataDir::UserDataDir() {
    Keep("XDG_DATA_HOME", &oldData_, &hadData_);
    Keep("XDG_RUNTIME_DIR", &oldRuntime_, &hadRuntime_);
    setenv("XDG_DATA_HOME", (Path() + "data").c_str(), 1);
    std::filesystem::create_directories(Path() + "run");
    setenv("XDG_RUNTIME_DIR", (Path() + "run").c_str(), 1);
}

UserDataDir::~UserDataDir() {
    Restore("XDG_DATA_HOME", oldData_, hadData_);
    Restore("XDG_RUNTIME_DIR", oldRuntime_, hadRuntime_);
}

std::string UserDataDir::UserFolder(const std::string& baseName) const {
    return Path() + "data/RUA/" + baseName + "/";
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace testing_support
