#include "sim/world/content_map.h"

#include <vector>

#include "engine/byte_io.h"
#include "engine/game.h"
#include "platform/os/files.h"

CContentMap& CContentMap::GetInstance() {
    static CContentMap instance;
    return instance;
}

void CContentMap::Load() {
    ruaGame* game = ruaGame::Get();
    if (!game) return;
    std::vector<uint8_t> bytes;
    if (!plat::ReadFile(game->GetAssetPath("cmap.dat"), &bytes)) return;
    ByteReader r(bytes.data(), bytes.size());
    size_t n = bytes.size() / 4 < size_t(kCells * kCells) ? bytes.size() / 4 : size_t(kCells * kCells);
    for (size_t i = 0; i < n; ++i) cells_[i] = r.U32(i * 4);
}

void CContentMap::Clear() {
    for (uint32_t& c : cells_) c = 0;
}

void CContentMap::SetCell(int row, int column, int blocking, int material, int object, int hotspot,
                          int redirector) {
    if (row < 0 || row >= kCells || column < 0 || column >= kCells) return;
    cells_[row * kCells + column] = (blocking ? 1u : 0u) | (uint32_t(material) & 7) << 1 |
                                    (uint32_t(object) & 0x7F) << 11 | (uint32_t(hotspot) & 0x7F) << 18 |
                                    (uint32_t(redirector) & 0x7F) << 25;
}

uint32_t CContentMap::GetRaw(int x, int y) const {
    int r = y / 8, c = x / 8;
    r = r < 0 ? 0 : r > 255 ? 255 : r;
    c = c < 0 ? 0 : c > 255 ? 255 : c;
    return cells_[r * kCells + c];
}

void CContentMap::FindRandomCellOfObject(ruaPoint* out, int object) const {
    *out = ruaPoint();
    std::vector<int> cells;
    for (int i = 0; i < kCells * kCells; ++i)
        if (((cells_[i] >> 11) & 0x7F) == uint32_t(object) && !(cells_[i] & 1)) cells.push_back(i);
    if (cells.empty()) return;
    int i = cells[randN(static_cast<int>(cells.size()))];
    *out = ruaPoint(i % kCells * 8, i / kCells * 8);
}
