// Feeds arbitrary bytes to the localisation-file reader and reads back every
// text, so a text running past the buffer would show under the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/log.h"
#include "game/string_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool logSet = false;
    if (!logSet) {
        ruaLog::Create("/dev/null", false);
        logSet = true;
    }
    CStringTable table(nullptr);
    table.LoadFromBytes(reinterpret_cast<const char*>(data), size);
    size_t total = 0;
    for (int id = -1; id <= CStringTable::kIndexSize; ++id) total += std::strlen(table.Lookup(id));
    return total == static_cast<size_t>(-1);
}
