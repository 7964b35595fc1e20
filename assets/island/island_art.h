#pragma once
// The island's pictures, painted from the same description as its content map.
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "assets/island/island_description.h"

namespace island {

// Paints the whole 2048 x 2048 island into an RGB24 image surface of that size.
void PaintIsland(const Description& d, cairo_surface_t* surface);

// The overview picture: an 800 x 600 RGB24 surface with the island at scale
// 424 / 2048 inside (188, 61)-(612, 485).
void PaintOverview(cairo_surface_t* island, cairo_surface_t* out);

constexpr int kOverviewLeft = 188;
constexpr int kOverviewTop = 61;
constexpr int kOverviewSide = 424;

// Deterministic value noise in 0..1 (the same picture every build).
double Noise(double x, double y, uint32_t seed);
double Fbm(double x, double y, uint32_t seed, int octaves);
uint32_t Hash(int x, int y, uint32_t seed);

// Built walls: thin blocking rock standing against a paved floor (the lab
// hall's north and west walls), one flag per cell. They are painted as
// masonry, not as mountain.
std::vector<uint8_t> WallCells(const CellGrid& cells);

// Terrain and fixed features, used by PaintIsland.
void PaintTerrain(const Description& d, const CellGrid& ground, uint32_t* pixels, int stride);
void PaintFeatures(const Description& d, const CellGrid& cells, cairo_t* cr);
bool IsFeatureKind(const std::string& kind);

}  // namespace island
