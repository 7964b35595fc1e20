/*
 * Turns the island's two binary data files into plain cell and point lists for the tests, and
 * refuses a file of the wrong length before any value is taken from it.
 */
#include "tests/assets/island/cmap_reader.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/byte_io.h"
#include "sim/world/content_map.h"

namespace island_checks {
namespace {

bool ReadExactly(const std::string& path, size_t size, std::vector<uint8_t>& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    // One byte more than wanted is asked for, so a longer file gives n == size + 1 and fails just
    // as a short one does.
    out.assign(size + 1, 0);
    size_t n = std::fread(out.data(), 1, out.size(), f);
    std::fclose(f);
    out.resize(n);
    return n == size;
}

}  // namespace

bool ReadContentMap(const std::string& path, std::vector<island::Cell>& cells) {
    std::error_code ec;
    // On a failed lookup file_size returns the largest uintmax_t, so a missing file already fails
    // the comparison.
    if (std::filesystem::file_size(path, ec) != island::kContentMapBytes || ec) return false;
    auto map = std::make_unique<CContentMap>();
    map->LoadFile(path);
    cells.assign(size_t(island::kCellCount), {});
    for (size_t i = 0; i < cells.size(); ++i) {
        CContentCell c;
        map->GetCell(int(i / 256), int(i % 256), &c);
        cells[i] = {c.blocking ? 1 : 0, c.material, c.object, c.hotspot, c.redirector};
    }
    return true;
}

bool ReadWaypoints(const std::string& path, std::array<std::array<int, 2>, island::kWaypointCount>& points) {
    std::vector<uint8_t> bytes;
    if (!ReadExactly(path, island::kWaypointBytes, bytes)) return false;
    ByteReader in(bytes.data(), bytes.size());
    for (size_t i = 0; i < points.size(); ++i) points[i] = {in.I32(i * 8), in.I32(i * 8 + 4)};
    return in.Ok();
}

std::string GameDir() { return HL_ISLAND_GAME_DIR; }

std::string SourceDir() { return HL_ISLAND_SOURCE_DIR; }

}  // namespace island_checks
