// Feeds arbitrary bytes to the localisation-file reader and reads back every
// text, so a text running past the buffer would show under the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/log.h"
#include "game/string_table.h"

namespace {
// One table for the whole run: each load replaces the one before, so the
// index of built-in texts is built once and every input meets the same table.
CStringTable& Table() {
    static CStringTable* table = [] {
        // The malformed-file lines are right for a player's file and only
        // cost time here.
        ruaLog::Create("/dev/null", false)->SetEnabled(false);
        return new CStringTable(nullptr);
    }();
    return *table;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CStringTable& table = Table();
    table.LoadFromBytes(reinterpret_cast<const char*>(data), size);
    size_t total = 0;
    for (int id = -1; id <= CStringTable::kIndexSize; ++id) total += std::strlen(table.Lookup(id));
    return total == static_cast<size_t>(-1);
}
