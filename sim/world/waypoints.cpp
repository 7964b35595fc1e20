#include "sim/world/waypoints.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/byte_io.h"
#include "engine/game.h"
#include "platform/os/files.h"

namespace {
constexpr ruaPoint kMapCentre{1024, 1024};
const char* const kNames[CWaypoints::kCount] = {"Village Center", "Test 1", "Test 2", "Test 3", "Rain Lift"};

std::string WaypointPath() {
    ruaGame* game = ruaGame::Get();
    return game ? game->GetAssetPath(CWaypoints::kFileName) : std::string(CWaypoints::kFileName);
}
}  // namespace

CWaypoints& CWaypoints::GetInstance() {
    static CWaypoints instance;
    return instance;
}

CWaypoints::CWaypoints() { Reset(); }

void CWaypoints::Reset() {
    for (ruaPoint& p : points_) p = kMapCentre;
}

void CWaypoints::Load() {
    std::vector<uint8_t> bytes;
    if (!plat::ReadFile(WaypointPath(), &bytes)) return;
    ReadFrom(bytes.data(), static_cast<int>(bytes.size()));
}

void CWaypoints::ReadFrom(const unsigned char* bytes, int size) {
    if (!bytes || size <= 0) return;
    // A point cut off by the end of the file keeps its old value, so a short
    // file never leaves half a coordinate behind.
    int whole = (size < kFileBytes ? size : kFileBytes) / 8;
    ByteReader r(bytes, static_cast<size_t>(size));
    for (int i = 0; i < whole; ++i) points_[i] = ruaPoint(r.I32(size_t(i) * 8), r.I32(size_t(i) * 8 + 4));
}

bool CWaypoints::Save(int* error) {
    uint8_t bytes[kFileBytes];
    ByteWriter w(bytes, sizeof bytes);
    for (int i = 0; i < kCount; ++i) {
        w.I32(size_t(i) * 8, points_[i].x);
        w.I32(size_t(i) * 8 + 4, points_[i].y);
    }
    plat::WritePiece piece{bytes, sizeof bytes};
    return plat::WriteFileAtomic(WaypointPath(), &piece, 1, error);
}

ruaPoint CWaypoints::GetPoint(int id) const { return id >= 0 && id < kCount ? points_[id] : kMapCentre; }

void CWaypoints::SetPoint(int id, ruaPoint point) {
    if (id >= 0 && id < kCount) points_[id] = point;
}

int CWaypoints::HitTest(int x, int y) const {
    for (int i = 0; i < kCount; ++i) {
        int64_t dx = int64_t(x) - points_[i].x, dy = int64_t(y) - points_[i].y;
        if ((dx < 0 ? -dx : dx) < 40 && (dy < 0 ? -dy : dy) < 20) return i;
    }
    return -1;
}

int CWaypoints::FindNearest(int x, int y) const {
    constexpr int64_t kFar = 100000;
    int best = -1;
    // Squared distances, so nothing is lost to rounding. A point 100000 pixels
    // off on either axis is out of reach anyway, and skipping it keeps the
    // squares of points read from a file within range.
    int64_t bestDistance = kFar * kFar;
    for (int i = 0; i < kCount; ++i) {
        int64_t dx = int64_t(x) - points_[i].x, dy = int64_t(y) - points_[i].y;
        if (dx <= -kFar || dx >= kFar || dy <= -kFar || dy >= kFar) continue;
        int64_t d = dx * dx + dy * dy;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

const char* CWaypoints::GetName(int id) { return id >= 0 && id < kCount ? kNames[id] : ""; }
