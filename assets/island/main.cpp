// The island generator: reads the island description and writes the content
// map, the waypoints, the sixteen map tiles and the overview picture into the
// game folder. Usage: island_generator <island.txt> <game folder>
#include <cstdio>
#include <string>

#include <cairo.h>

#include "assets/island/island_art.h"
#include "assets/island/island_description.h"
#include "assets/island/jpeg_out.h"

namespace {

// Four tiles of 512 pixels a side span the 2048-pixel map exactly.
constexpr int kTileSide = 512;
constexpr int kJpegQuality = 90;

// Returns the exit status, so main can report and leave in one statement.
int Fail(const std::string& what) {
    std::fprintf(stderr, "island_generator: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: island_generator <island.txt> <game folder>");
    const std::string game = argv[2];
    island::Description d;
    std::string error;
    if (!island::LoadDescription(argv[1], d, error)) return Fail(error);
    // An unknown kind ends the run here, before any output file is written.
    for (const island::Feature& f : d.features)
        if (!island::IsFeatureKind(f.kind)) return Fail("unknown feature kind " + f.kind);

    // The path lines are painted too, since withPaths defaults to true.
    island::CellGrid cells = island::PaintContentMap(d);
    if (!island::WriteFileBytes(game + "/assets/cmap.dat", island::EncodeContentMap(cells)))
        return Fail("cannot write cmap.dat");
    if (!island::WriteFileBytes(game + "/assets/wpts.dat", island::EncodeWaypoints(d)))
        return Fail("cannot write wpts.dat");

    cairo_surface_t* map = cairo_image_surface_create(CAIRO_FORMAT_RGB24, island::kMapSize, island::kMapSize);
    island::PaintIsland(d, map);
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(map));
    // Cairo gives the stride in bytes, while WriteJpeg counts 32-bit pixels.
    int stride = cairo_image_surface_get_stride(map) / 4;
    for (int tx = 0; tx < 4; ++tx)
        for (int ty = 0; ty < 4; ++ty) {
            char name[32];
            // tx is the column and ty the row, so MapX1Y2.jpg holds the block whose corner is at
            // pixel (512, 1024).
            std::snprintf(name, sizeof name, "MapX%01dY%01d.jpg", tx, ty);
            if (!island::WriteJpeg(game + "/images/" + name, pixels, stride, tx * kTileSide, ty * kTileSide,
                                   kTileSide, kTileSide, kJpegQuality))
                return Fail(std::string("cannot write ") + name);
        }
    cairo_surface_t* overview = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
    // Takes the finished map as its source, so it has to follow PaintIsland and come before map is
    // destroyed.
    island::PaintOverview(map, overview);
    bool ok = island::WriteJpeg(game + "/images/overview_bg.jpg",
                                reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(overview)),
                                cairo_image_surface_get_stride(overview) / 4, 0, 0, 800, 600, kJpegQuality);
    // The pixel pointers belong to the surfaces, so these are released only after the last picture
    // is written; ok carries that result to the exit status.
    cairo_surface_destroy(overview);
    cairo_surface_destroy(map);
    return ok ? 0 : Fail("cannot write overview_bg.jpg");
}
