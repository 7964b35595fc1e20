#include "tests/assets/island/cmap_reader.h"

#include <cstdio>

#include "engine/byte_io.h"

namespace island_checks {
namespace {

bool ReadExactly(const std::string& path, size_t size, std::vector<uint8_t>& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.assign(size + 1, 0);
    size_t n = std::fread(out.data(), 1, out.size(), f);
    std::fclose(f);
    out.resize(n);
    return n == size;
}

}  // namespace

bool ReadContentMap(const std::string& path, std::vector<island::Cell>& cells) {
    std::vector<uint8_t> bytes;
    if (!ReadExactly(path, island::kContentMapBytes, bytes)) return false;
    ByteReader in(bytes.data(), bytes.size());
    cells.assign(size_t(island::kCellCount), {});
    for (size_t i = 0; i < cells.size(); ++i) {
        uint32_t w = in.U32(i * 4);
        island::Cell& c = cells[i];
        c.blk = int(w & 0x1u);
        c.mat = int((w >> 1) & 0x7u);
        c.obj = int((w >> 11) & 0x7fu);
        c.hs = int((w >> 18) & 0x7fu);
        c.rd = int((w >> 25) & 0x7fu);
    }
    return in.Ok();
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
