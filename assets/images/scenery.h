#pragma once
// Scenery pieces shared by the screen backgrounds, the story pages and the
// help pages: sky, sun, sea, palms, islands, huts and framing.
#include <cstdint>

#include "assets/images/canvas.h"

namespace art {
namespace scenery {

void Sky(cairo_t* cr, double w, double horizon, Rgb top, Rgb low);
void Sun(cairo_t* cr, double x, double y, double r, Rgb c);
void SoftCloud(cairo_t* cr, double x, double y, double s, double alpha);
void Sea(cairo_t* cr, double w, double top, double h, uint32_t seed);
void Palm(cairo_t* cr, double x, double y, double h, double lean);
void Island(cairo_t* cr, double cx, double baseY, double w, double h, uint32_t seed);
void Hut(cairo_t* cr, double x, double y, double s);
void Beach(cairo_t* cr, double w, double top, double h);
void Vignette(cairo_t* cr, double w, double h, double alpha);
// A sunlit island scene, the base of most backgrounds.
void IslandScene(cairo_t* cr, double w, double h, bool sunset, uint32_t seed, bool night = false);
void Parchment(cairo_t* cr, double x, double y, double w, double h, double alpha);
void BambooBorder(cairo_t* cr, double x, double y, double w, double h, double t);
void JungleFill(cairo_t* cr, double w, double h, uint32_t seed);
void Title(cairo_t* cr, const char* text, double cx, double cy, double size);
// A little flower of five petals around a golden heart.
void Flower(cairo_t* cr, double x, double y, double r, Rgb c);
// Four-pointed glints scattered over a box.
void Sparkles(cairo_t* cr, double x0, double y0, double w, double h, int n, uint32_t seed, Rgb c);

}  // namespace scenery

// The illustrated story pages (stories.cpp) by scene kind, and the help and
// credits pages.
void PaintStoryPage(cairo_t* cr, int kind, double w, double h);
void PaintHelpPage(cairo_t* cr, int page, double w, double h);

}  // namespace art
