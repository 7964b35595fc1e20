// Feeds arbitrary bytes to the settings-file reader as a rua.ini beside the
// game would reach it, asking for a few keys with small and large buffers.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/os/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/hl-profile-fuzz-" + std::to_string(getpid()) + ".ini";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    char small[4];
    char large[300];
    size_t n = 0;
    for (const char* key : {"UseVsync", "ForceWindowed", "", "a"}) {
        n += plat::ProfileString(path, "rua", key, "default", small, sizeof(small));
        n += plat::ProfileString(path, "RUA", key, nullptr, large, sizeof(large));
        n += static_cast<size_t>(plat::ProfileInt(path, "rua", key, 7));
    }
    std::remove(path.c_str());
    return n == static_cast<size_t>(-1);
}
