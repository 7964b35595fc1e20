#pragma once
// Reads "cmap.dat" and "wpts.dat" the way the game does: the content map
// through the game's own CContentMap; the waypoints by hand until the world's
// waypoint loader exists. The island tests read the files through these two
// functions only.
#include <array>
#include <string>
#include <vector>

#include "assets/island/island_description.h"

namespace island_checks {

// The 65536 cells, row-major; false unless the file is exactly 262144 bytes.
bool ReadContentMap(const std::string& path, std::vector<island::Cell>& cells);
// The five waypoints in id order; false unless the file is exactly 40 bytes.
bool ReadWaypoints(const std::string& path, std::array<std::array<int, 2>, island::kWaypointCount>& points);

// The ready game folder of this build.
std::string GameDir();
std::string SourceDir();

}  // namespace island_checks
