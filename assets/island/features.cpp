// The island's fixed features, drawn as clean vector shapes over the ground:
// paths, plants and stones, and the places the description names (hive tree,
// fire ring, amphitheatre, lab hall furniture, bath basin, cave mouth and so
// on). Things the game draws itself as sprites (huts, statue, lift, door,
// trees of the orchard, stamps) are left out; only their ground is painted.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>
#include <map>
#include <string>

#include "assets/island/island_art.h"

namespace island {
namespace {

// Components run from 0 to 1, the range cairo takes.
struct Col {
    double r, g, b;
};
constexpr Col kInk{0.20, 0.14, 0.10};

void Set(cairo_t* cr, Col c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }
Col Lighter(Col c, double k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k}; }
Col Darker(Col c, double k) { return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k)}; }

// Fills the current path with a gradient lit from the upper left, then
// outlines it in dark ink.
void Shade(cairo_t* cr, Col c, double x0, double y0, double x1, double y1, double line = 2.0) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    Col hi = Lighter(c, 0.28), lo = Darker(c, 0.28);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    // The path is kept for the outline. The context holds its own reference to the gradient, so
    // ours can be released straight after the fill.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    if (line > 0) {
        Set(cr, kInk);
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    } else {
        // The fill kept the path, so with no stroke to use it up it has to be dropped here;
        // otherwise the next shape would be added to it and this one painted again in the next
        // colour.
        cairo_new_path(cr);
    }
}

// Adds a unit circle, scaled to the two radii, to the current path. The scale is undone before
// anyone strokes, so the line keeps an even width. The new sub-path prevents a joining line from
// the last point, which lets callers gather several ellipses and fill them at once. A radius of
// zero would make the matrix singular and put the context in an error state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// The gradient runs between opposite corners of the ellipse's box, so its light side is at the
// upper left whatever its size. A line of 0 leaves out the outline, which suits highlights and
// foam.
void ShadeEllipse(cairo_t* cr, Col c, double cx, double cy, double rx, double ry, double line = 2.0) {
    Ellipse(cr, cx, cy, rx, ry);
    Shade(cr, c, cx - rx, cy - ry, cx + rx, cy + ry, line);
}

void Shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double a = 0.28) {
    Ellipse(cr, cx, cy, rx, ry);
    cairo_set_source_rgba(cr, 0.05, 0.08, 0.02, a);
    cairo_fill(cr);
}

// Gives a value from 0 up to but not including 1 from the low 16 bits of the hash, so 0x8000 gives
// 0.5. It keeps no state: equal arguments give the same value, and drawing one more thing does not
// disturb the rest. Calls use different seed numbers so that, say, a place and a size do not move
// together.
double Rand(int i, int j, uint32_t seed) { return (Hash(i, j, seed) & 0xffff) / 65536.0; }

// ---- plants and stones

void Palm(cairo_t* cr, double x, double y, double s, int seed) {
    // The point x, y is the foot of the trunk. The lean already contains s, so the crown moves
    // sideways by at most 16 * s, either way, at a height of 58 * s.
    double lean = (Rand(seed, 1, 7) - 0.5) * 0.8 * s;
    double topX = x + lean * 40, topY = y - 58 * s;
    Shadow(cr, x + 30 * s, y + 6 * s, 42 * s, 16 * s, 0.22);
    // Trunk: a curved, ringed stem.
    cairo_move_to(cr, x - 5 * s, y);
    cairo_curve_to(cr, x - 4 * s, y - 25 * s, topX - 6 * s, topY + 20 * s, topX - 3 * s, topY);
    cairo_line_to(cr, topX + 3 * s, topY);
    cairo_curve_to(cr, topX + 2 * s, topY + 20 * s, x + 4 * s, y - 25 * s, x + 5 * s, y);
    cairo_close_path(cr);
    Shade(cr, {0.62, 0.46, 0.28}, x - 6 * s, y - 40 * s, x + 6 * s, y, 1.6);
    for (int k = 1; k < 6; ++k) {
        double t = k / 6.0;
        // Squaring t for the sideways part follows the bend of the trunk, which is stronger near
        // the crown: halfway up, at k = 3, a ring has moved by a quarter of the lean.
        double cx = x + (topX - x) * t * t, cy = y + (topY - y) * t;
        cairo_move_to(cr, cx - 4 * s, cy);
        cairo_line_to(cr, cx + 4 * s, cy - 1 * s);
        Set(cr, kInk, 0.5);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    // Fronds radiating from the crown.
    int fronds = 7;
    for (int k = 0; k < fronds; ++k) {
        double a = -M_PI / 2 + (k - (fronds - 1) / 2.0) * 0.9 + (Rand(seed, k, 9) - 0.5) * 0.3;
        if (k == fronds - 1) a = M_PI / 2 + 0.4;
        double len = (34 + Rand(seed, k, 11) * 10) * s;
        double ex = topX + std::cos(a) * len, ey = topY + std::sin(a) * len * 0.75 + 10 * s;
        double mx = topX + std::cos(a) * len * 0.5, my = topY + std::sin(a) * len * 0.45 - 6 * s;
        // This is a vector across the frond, 7 * s long. One edge of the leaf bulges by it on the
        // way out and the other by its opposite on the way back, and 0.3 of it near the tip gives
        // the point its taper.
        double px = -std::sin(a) * 7 * s, py = std::cos(a) * 7 * s;
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, mx + px, my + py, ex + px * 0.3, ey + py * 0.3, ex, ey);
        cairo_curve_to(cr, ex - px * 0.3, ey - py * 0.3, mx - px, my - py, topX, topY);
        Col leaf = (k % 2) ? Col{0.30, 0.58, 0.20} : Col{0.36, 0.66, 0.24};
        Shade(cr, leaf, topX - len, topY - len, topX + len, topY + len, 1.4);
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, mx, my, ex, ey, ex, ey);
        Set(cr, {0.20, 0.38, 0.12}, 0.7);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    // Coconuts.
    for (int k = 0; k < 3; ++k) ShadeEllipse(cr, {0.45, 0.30, 0.16}, topX - 4 * s + k * 4 * s, topY + 4 * s, 3 * s, 3 * s, 1.0);
}

void Bush(cairo_t* cr, double x, double y, double s, int seed, bool flowers) {
    Shadow(cr, x + 6 * s, y + 8 * s, 22 * s, 10 * s, 0.25);
    Col leaf = Rand(seed, 0, 13) > 0.5 ? Col{0.26, 0.52, 0.18} : Col{0.32, 0.56, 0.20};
    int lobes = 5;
    for (int k = 0; k < lobes; ++k) {
        // The five lobes are spaced evenly on a flattened circle, and a random turn of up to 1
        // radian makes their overlaps uneven. The lighter lobe afterwards has no outline, so it
        // reads as light on the leaves and not as a sixth lobe.
        double a = k * 2 * M_PI / lobes + Rand(seed, k, 15);
        double cx = x + std::cos(a) * 9 * s, cy = y + std::sin(a) * 6 * s - 3 * s;
        ShadeEllipse(cr, leaf, cx, cy, 11 * s, 9 * s, 1.6);
    }
    ShadeEllipse(cr, Lighter(leaf, 0.1), x - 2 * s, y - 6 * s, 10 * s, 8 * s, 0);
    if (flowers) {
        Col petal = Rand(seed, 3, 17) > 0.5 ? Col{0.95, 0.36, 0.45} : Col{0.98, 0.78, 0.25};
        for (int k = 0; k < 6; ++k) {
            // The flowers are spread over 26 * s by 16 * s and lifted by 4 * s, which keeps them
            // on the leaves and off the shadow at the foot. Petal and centre are filled one flower
            // at a time, so a later flower covers an earlier one whole.
            double fx = x + (Rand(seed, k, 19) - 0.5) * 26 * s, fy = y + (Rand(seed, k, 21) - 0.5) * 16 * s - 4 * s;
            Ellipse(cr, fx, fy, 2.6 * s, 2.6 * s);
            Set(cr, petal);
            cairo_fill(cr);
            Ellipse(cr, fx, fy, 0.9 * s, 0.9 * s);
            Set(cr, {1, 0.95, 0.7});
            cairo_fill(cr);
        }
    }
}

void Boulder(cairo_t* cr, double x, double y, double s, int seed) {
    Shadow(cr, x + 5 * s, y + 5 * s, 14 * s, 7 * s, 0.3);
    cairo_move_to(cr, x - 12 * s, y + 4 * s);
    int n = 7;
    for (int k = 0; k <= n; ++k) {
        // The angle goes from pi to two pi, which is the upper half with y pointing down, so the
        // eight points form a dome. Closing the path gives the flat base at y + 4 * s. The radius
        // varies from 10 to 14 times s, and the 1.2 makes the stone broader than it is high.
        double a = M_PI + k * M_PI / n;
        double r = (10 + Rand(seed, k, 23) * 4) * s;
        cairo_line_to(cr, x + std::cos(a) * r * 1.2, y + 4 * s + std::sin(a) * r);
    }
    cairo_close_path(cr);
    Shade(cr, {0.62, 0.58, 0.54}, x - 12 * s, y - 10 * s, x + 12 * s, y + 4 * s, 1.6);
}

void Tuft(cairo_t* cr, double x, double y, double s, Col c) {
    // Five blades start close together at the ground and spread as they rise 10 * s, the outer
    // ones bending furthest. They share one path and one stroke.
    for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cr, x + k * 2 * s, y);
        cairo_curve_to(cr, x + k * 2.5 * s, y - 5 * s, x + k * 4 * s, y - 8 * s, x + k * 5 * s, y - 10 * s);
    }
    Set(cr, c);
    cairo_set_line_width(cr, 1.4 * s);
    // The round cap is not restored, so it stays on the context for whatever is stroked
    // afterwards.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Flowers(cairo_t* cr, double x, double y, double s, Col petal, int seed) {
    for (int k = 0; k < 7; ++k) {
        double fx = x + (Rand(seed, k, 25) - 0.5) * 28 * s, fy = y + (Rand(seed, k, 27) - 0.5) * 18 * s;
        cairo_move_to(cr, fx, fy + 6 * s);
        cairo_line_to(cr, fx, fy);
        Set(cr, {0.2, 0.45, 0.15});
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // The five petals go into one path and are filled together. The stalk is drawn before them
        // and the yellow centre after, so the blossom hides the stalk's upper end.
        for (int p = 0; p < 5; ++p) {
            double a = p * 2 * M_PI / 5;
            Ellipse(cr, fx + std::cos(a) * 2.4 * s, fy + std::sin(a) * 2.4 * s, 2 * s, 2 * s);
        }
        Set(cr, petal);
        cairo_fill(cr);
        Ellipse(cr, fx, fy, 1.2 * s, 1.2 * s);
        Set(cr, {1.0, 0.9, 0.4});
        cairo_fill(cr);
    }
}

// ---- paths

// Whether a point lies on the open ground of the village (soil of the cells
// as they are without the paths).
bool OnOpenGround(const CellGrid& ground, double x, double y) {
    // Takes 49 samples, 8 apart, in a square reaching 24 to either side, and leaves out those
    // beyond the map. At least four tenths must be soil: of 49 samples 20 are enough and 19 are
    // not. Comparing multiplied integers avoids rounding, and a point with no sample on the map
    // counts as not open.
    int soil = 0, all = 0;
    for (int dy = -24; dy <= 24; dy += 8)
        for (int dx = -24; dx <= 24; dx += 8) {
            int c = int((x + dx) / kCellSize), r = int((y + dy) / kCellSize);
            if (c < 0 || r < 0 || c >= kCells || r >= kCells) continue;
            ++all;
            soil += ground[size_t(r * kCells + c)].mat == kSoil;
        }
    return all > 0 && soil * 10 >= all * 4;
}

// The path ends that run out onto the village ground. There the path runs
// on a little way into the trodden earth and fades out, instead of stopping
// at the edge; the point returned is where it is fully gone.
constexpr double kRunOn = 56;
// Returns no, one or two points, the start of the path before its end. A path with fewer than two
// points has no direction to run on in and gives none.
std::vector<std::array<double, 2>> FadingEnds(const Path& p, const CellGrid& ground) {
    std::vector<std::array<double, 2>> ends;
    if (p.points.size() < 2) return ends;
    for (int end = 0; end < 2; ++end) {
        size_t i = end ? p.points.size() - 1 : 0, j = end ? p.points.size() - 2 : 1;
        double x = p.points[i][0], y = p.points[i][1];
        double dx = x - p.points[j][0], dy = y - p.points[j][1], len = std::hypot(dx, dy);
        // A last segment shorter than 1 is passed over because its length is a divisor below. The
        // new point continues that segment: one from (100, 100) to (130, 140) is 50 long, so the
        // end moves on by 0.6 and 0.8 of 56, to (163.6, 184.8).
        if (len < 1 || !OnOpenGround(ground, x, y)) continue;
        ends.push_back({x + dx / len * kRunOn, y + dy / len * kRunOn});
    }
    return ends;
}

// The path with its fading ends run on into the village ground.
Path RunOn(const Path& p, const CellGrid& ground) {
    Path out = p;
    if (p.points.size() < 2) return out;
    for (const auto& e : FadingEnds(p, ground)) {
        std::array<int, 2> q{int(std::lround(e[0])), int(std::lround(e[1]))};
        // FadingEnds does not say which end a point belongs to, so the nearer end of the original
        // path decides. Measuring against p and not out matters, because out may already have
        // gained a point at its front. The coordinates are rounded since path points are integers.
        double d0 = std::hypot(e[0] - p.points.front()[0], e[1] - p.points.front()[1]);
        double d1 = std::hypot(e[0] - p.points.back()[0], e[1] - p.points.back()[1]);
        if (d0 < d1) out.points.insert(out.points.begin(), q);
        else out.points.push_back(q);
    }
    return out;
}

void Paths(const Description& d, const CellGrid& ground, cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Builds the path without stroking it, so the three passes can share it. It reads the first
    // point unasked, so a path must have at least one.
    auto trace = [&](const Path& p) {
        cairo_move_to(cr, p.points[0][0], p.points[0][1]);
        for (size_t i = 1; i < p.points.size(); ++i) {
            // Gentle curves through the points: midpoints joined by quadratic arcs.
            double ax = p.points[i - 1][0], ay = p.points[i - 1][1];
            double bx = p.points[i][0], by = p.points[i][1];
            if (i + 1 < p.points.size()) {
                double mx = (bx + p.points[i + 1][0]) / 2, my = (by + p.points[i + 1][1]) / 2;
                // A curve ends at the midpoint between this point and the next and pulls towards
                // the point itself, so the line passes near a corner without touching it. Using
                // midpoints as joints keeps the direction the same on both sides of a joint. The
                // last stretch is a straight line and does reach its point.
                double cx1 = ax + (bx - ax) * 0.66, cy1 = ay + (by - ay) * 0.66;
                cairo_curve_to(cr, cx1, cy1, bx, by, mx, my);
            } else {
                cairo_line_to(cr, bx, by);
            }
        }
    };
    constexpr double kFadeIn = 6, kFadeOut = kRunOn + 24;   // gone at the end, whole a little before the ground
    // The passes are the dark edge, the sandy body and the light middle. Each pass covers all the
    // paths before the next begins, so where two paths meet, the body of one hides the edge of the
    // other and the crossing stays open.
    for (int pass = 0; pass < 3; ++pass)
        for (const Path& p : d.paths) {
            auto fades = FadingEnds(p, ground);
            // A path with fading ends is stroked into a group of its own, since the mask must
            // weaken the path and not the ground beneath it. A path without them is stroked
            // straight onto the map.
            if (!fades.empty()) cairo_push_group(cr);
            trace(RunOn(p, ground));
            if (pass == 0) {
                Set(cr, {0.45, 0.33, 0.18}, 0.45);
                cairo_set_line_width(cr, p.width + 5);
            } else if (pass == 1) {
                Set(cr, {0.80, 0.64, 0.42});
                cairo_set_line_width(cr, p.width);
            } else {
                Set(cr, {0.90, 0.78, 0.56}, 0.55);
                cairo_set_line_width(cr, p.width * 0.45);
            }
            cairo_stroke(cr);
            for (const auto& e : fades) {
                // Each round takes the picture so far, opens a fresh group and puts the picture
                // back through the mask, so two ends are faded one after the other. Pushes and
                // pops stay balanced: one group is open before the loop, one after each round, and
                // the last is popped below.
                cairo_pattern_t* drawn = cairo_pop_group(cr);
                cairo_push_group(cr);
                cairo_set_source(cr, drawn);
                // The mask is clear within 6 of the vanishing point and full from 80 outwards, as
                // the last stop carries on beyond the outer circle. The original end of the path
                // lies 56 away, which is 0.68 of the way, so about 0.69 of the colour is left
                // there.
                cairo_pattern_t* fade = cairo_pattern_create_radial(e[0], e[1], kFadeIn, e[0], e[1], kFadeOut);
                cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
                cairo_pattern_add_color_stop_rgba(fade, 0.45, 0, 0, 0, 0.35);
                cairo_pattern_add_color_stop_rgba(fade, 0.75, 0, 0, 0, 0.8);
                cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
                cairo_mask(cr, fade);
                cairo_pattern_destroy(fade);
                // Popping the group handed over a reference, so it has to be released here, once
                // the mask has used it.
                cairo_pattern_destroy(drawn);
            }
            if (!fades.empty()) {
                cairo_pop_group_to_source(cr);
                cairo_paint(cr);
            }
        }
    // Pebbles along the paths, none where a path fades out.
    for (const Path& p : d.paths) {
        auto fades = FadingEnds(p, ground);
        for (size_t i = 0; i + 1 < p.points.size(); ++i) {
            double ax = p.points[i][0], ay = p.points[i][1], bx = p.points[i + 1][0], by = p.points[i + 1][1];
            double len = std::hypot(bx - ax, by - ay);
            // One pebble for each full 14 of length. A segment shorter than that gets none, which
            // is also why the divisions by len inside the loop never meet a zero.
            for (int k = 0; k < int(len / 14); ++k) {
                double t = Rand(int(i), k, uint32_t(p.width) * 31 + 29);
                // The shift across the path stays within 0.4 of its width on either side, so the
                // pebbles lie on the path as measured from the straight line between its points.
                double off = (Rand(int(i), k, 31) - 0.5) * p.width * 0.8;
                double nx = -(by - ay) / len, ny = (bx - ax) / len;
                double x = ax + (bx - ax) * t + nx * off, y = ay + (by - ay) * t + ny * off;
                bool fading = false;
                for (const auto& e : fades) fading = fading || std::hypot(x - e[0], y - e[1]) < kFadeOut + 10;
                if (fading) continue;
                Ellipse(cr, x, y, 1.8, 1.3);
                Set(cr, {0.60, 0.48, 0.34}, 0.8);
                cairo_fill(cr);
            }
        }
    }
}

// ---- the village ground

// Worn trails between the places villagers walk to (the fire, the plaza, the
// hut sites and the ends of the paths), a darker trodden ring round the fire
// and a few loose stones, so the open ground reads as lived on.
void VillageGround(const Description& d, const CellGrid& ground, const CellGrid& cells, cairo_t* cr) {
    using Pt = std::array<double, 2>;
    std::vector<Pt> places;
    // The cells that carry one of these four object ids are averaged into a single centre, so an
    // id spread over two spots gives a place between them. An id found nowhere adds no place,
    // which also avoids dividing by a count of zero. A position in places therefore does not tell
    // the id.
    for (int obj : {1, 32, 16, 17}) {
        double sx = 0, sy = 0;
        int n = 0;
        for (int r = 0; r < kCells; ++r)
            for (int c = 0; c < kCells; ++c)
                if (cells[size_t(r * kCells + c)].obj == obj) {
                    sx += c * kCellSize + 4;
                    sy += r * kCellSize + 4;
                    ++n;
                }
        if (n > 0) places.push_back({sx / n, sy / n});
    }
    // With no place to lead to, the whole function ends here: the trodden ring and the loose
    // stones are left out as well as the trails.
    if (places.empty()) return;
    std::vector<std::array<Pt, 2>> trails;
    // Returns the index of the closest place, leaving out skip. Passing places.size() leaves out
    // none, as the loop below does for the path ends. The result is a usable index there because
    // the empty case has already returned.
    auto nearest = [&](const Pt& a, size_t skip) {
        size_t best = places.size();
        double bd = 1e9;
        for (size_t i = 0; i < places.size(); ++i) {
            double dd = std::hypot(places[i][0] - a[0], places[i][1] - a[1]);
            if (i != skip && dd < bd) { bd = dd; best = i; }
        }
        return best;
    };
    // A path end is joined to its nearest place from the point where the path has faded out, so
    // the trail takes over where the path is gone.
    for (const Path& p : d.paths)
        for (const Pt& e : FadingEnds(p, ground)) trails.push_back({e, places[nearest(e, places.size())]});
    for (size_t i = 0; i < places.size(); ++i) {
        // Each place to its two nearest neighbours.
        std::vector<std::pair<double, size_t>> byDistance;
        for (size_t j = 0; j < places.size(); ++j)
            if (j != i) byDistance.push_back({std::hypot(places[j][0] - places[i][0], places[j][1] - places[i][1]), j});
        // The pairs sort by distance first and by index when distances are equal, so the choice
        // does not depend on chance.
        std::sort(byDistance.begin(), byDistance.end());
        for (size_t k = 0; k < byDistance.size() && k < 2; ++k)
            if (byDistance[k].second > i || k >= 1) {
                // A pair may come up from both of its places, so the trail is looked for in either
                // direction. Comparing the coordinates exactly works because trails hold copies of
                // the points in places.
                bool dup = false;
                for (const auto& t : trails)
                    dup = dup || (t[0] == places[byDistance[k].second] && t[1] == places[i]) ||
                          (t[1] == places[byDistance[k].second] && t[0] == places[i]);
                if (!dup) trails.push_back({places[i], places[byDistance[k].second]});
            }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    int n = 0;
    for (const auto& t : trails) {
        // The counter goes up before the length test and feeds the random bends, so passing over a
        // short trail does not change the shape of those after it.
        ++n;
        double ax = t[0][0], ay = t[0][1], bx = t[1][0], by = t[1][1];
        double len = std::hypot(bx - ax, by - ay);
        if (len < 1) continue;
        double nx = -(by - ay) / len, ny = (bx - ax) / len;
        // The two control points, at a third and two thirds of the way, are moved sideways by up
        // to 0.175 of the length, or 35 on a trail of 200. Shifts to the same side give a bow,
        // shifts to opposite sides an S.
        double b1 = (Rand(n, 0, 401) - 0.5) * 0.35 * len, b2 = (Rand(n, 1, 401) - 0.5) * 0.35 * len;
        auto curve = [&] {
            cairo_move_to(cr, ax, ay);
            cairo_curve_to(cr, ax + (bx - ax) / 3 + nx * b1, ay + (by - ay) / 3 + ny * b1,
                           ax + (bx - ax) * 2 / 3 + nx * b2, ay + (by - ay) * 2 / 3 + ny * b2, bx, by);
        };
        const double widths[] = {34, 24, 15};
        // Three faint strokes of falling width lie on top of each other. The rim gets one layer of
        // 0.11 and the middle three, about 0.3 in all, so the trail darkens inwards without a hard
        // edge. The curve is built again each time because stroking uses up the path.
        for (double w : widths) {
            curve();
            Set(cr, {0.50, 0.36, 0.20}, 0.11);
            cairo_set_line_width(cr, w);
            cairo_stroke(cr);
        }
        curve();
        Set(cr, {0.90, 0.78, 0.58}, 0.22);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    // The trodden ring round the fire.
    for (const Feature& f : d.features)
        if (f.kind == "firering") {
            double cx = (f.r.x0 + f.r.x1) / 2.0, cy = (f.r.y0 + f.r.y1) / 2.0 + 2;
            // The rings grow a little in radius while the lines get thinner, from 34 to 13, so the
            // faint layers pile up towards the outside of the ring. The centre, with its 2
            // downwards, is the one FireRing uses and must stay in step with it.
            for (int k = 0; k < 4; ++k) {
                Ellipse(cr, cx, cy, 54 + k * 4, 40 + k * 3);
                Set(cr, {0.42, 0.30, 0.18}, 0.08);
                cairo_set_line_width(cr, 34 - k * 7);
                cairo_stroke(cr);
            }
        }
    // Loose stones on open village ground of no object or hotspot.
    auto openSoil = [&](double x, double y, double r) {
        for (double dy = -r; dy <= r; dy += 4)
            for (double dx = -r; dx <= r; dx += 4) {
                int c = int((x + dx) / kCellSize), rr = int((y + dy) / kCellSize);
                if (c < 0 || rr < 0 || c >= kCells || rr >= kCells) return false;
                const Cell& k = cells[size_t(rr * kCells + c)];
                if (ground[size_t(rr * kCells + c)].mat != kSoil || k.obj || k.hs || k.blk) return false;
            }
        return true;
    };
    constexpr double kSpacing = 64;
    for (int j = 0; j * kSpacing < kMapSize; ++j)
        for (int i = 0; i * kSpacing < kMapSize; ++i) {
            if (Rand(i, j, 411) < 0.55) continue;
            // The point is moved within the middle 0.7 of its grid square, so stones from
            // neighbouring squares do not bunch up: along the axis they share, their centres stay
            // at least 0.3 * 64, about 19, apart.
            double x = (i + 0.15 + 0.7 * Rand(i, j, 413)) * kSpacing, y = (j + 0.15 + 0.7 * Rand(i, j, 415)) * kSpacing;
            if (!openSoil(x, y, 12)) continue;
            int seed = int(Hash(i, j, 417) & 0xffff);
            int count = 1 + seed % 3;
            for (int k = 0; k < count; ++k) {
                double ox = (Rand(seed, k, 419) - 0.5) * 18, oy = (Rand(seed, k, 421) - 0.5) * 12;
                // The first stone of a group may reach a radius of 5.3 and the others 3.8, so a
                // group tends to have one large stone with smaller ones beside it.
                double r = 1.8 + Rand(seed, k, 423) * (k == 0 ? 3.5 : 2.0);
                Shadow(cr, x + ox + 1.5, y + oy + 1.5, r, r * 0.6, 0.28);
                ShadeEllipse(cr, k % 2 ? Col{0.70, 0.64, 0.56} : Col{0.62, 0.58, 0.52}, x + ox, y + oy, r, r * 0.72, 0.8);
            }
        }
}

// ---- features

using FeatureFn = void (*)(cairo_t*, const Rect&);

// The tree stands on the middle of the lower edge, but the hive is placed from the upper left
// corner. The size of the rectangle therefore sets how far the hive hangs from the trunk, and the
// branch stretches to meet it.
void HiveTree(cairo_t* cr, const Rect& r) {
    double cx = (r.x0 + r.x1) / 2.0, base = r.y1 - 14;
    Shadow(cr, cx + 30, base + 4, 60, 20, 0.3);
    // Trunk and roots.
    cairo_move_to(cr, cx - 14, base);
    cairo_curve_to(cr, cx - 10, base - 30, cx - 12, base - 60, cx - 6, base - 80);
    cairo_line_to(cr, cx + 8, base - 80);
    cairo_curve_to(cr, cx + 10, base - 50, cx + 12, base - 25, cx + 18, base);
    cairo_close_path(cr);
    Shade(cr, {0.50, 0.34, 0.20}, cx - 15, base - 80, cx + 18, base, 2);
    // Canopy.
    const double lobes[][3] = {{-34, -96, 30}, {0, -112, 34}, {34, -94, 30}, {-16, -78, 26}, {20, -76, 26}};
    for (auto& l : lobes) ShadeEllipse(cr, {0.28, 0.54, 0.20}, cx + l[0], base + l[1], l[2], l[2] * 0.8, 2);
    ShadeEllipse(cr, {0.40, 0.66, 0.28}, cx - 12, base - 106, 18, 12, 0);
    // The hive hangs from a low branch.
    double hx = r.x0 + 12, hy = r.y0 + 2;
    cairo_move_to(cr, cx - 6, base - 70);
    cairo_line_to(cr, hx, hy - 18);
    Set(cr, kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, hx, hy - 18);
    cairo_curve_to(cr, hx + 18, hy - 16, hx + 16, hy + 20, hx, hy + 22);
    cairo_curve_to(cr, hx - 16, hy + 20, hx - 18, hy - 16, hx, hy - 18);
    Shade(cr, {0.92, 0.70, 0.28}, hx - 14, hy - 18, hx + 14, hy + 22, 2);
    // The bands are shortened to follow the rounded sides: their half widths are 9, 11, 11 and 9
    // from top to bottom.
    for (int k = 0; k < 4; ++k) {
        double yy = hy - 10 + k * 8;
        cairo_move_to(cr, hx - 12 + std::abs(k - 1.5) * 2, yy);
        cairo_line_to(cr, hx + 12 - std::abs(k - 1.5) * 2, yy);
    }
    Set(cr, {0.55, 0.36, 0.12});
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    Ellipse(cr, hx, hy + 12, 3.5, 3);
    Set(cr, kInk);
    cairo_fill(cr);
}

void Torches(cairo_t* cr, const Rect& r) {
    for (int k = 0; k < 2; ++k) {
        double x = r.x0 + 12 + k * 22, y = r.y1 - 6 - k * 4;
        Shadow(cr, x + 6, y + 2, 8, 3);
        cairo_rectangle(cr, x - 2.5, y - 30, 5, 30);
        Shade(cr, {0.55, 0.38, 0.22}, x - 3, y - 30, x + 3, y, 1.4);
        Ellipse(cr, x, y - 32, 5, 4);
        Shade(cr, {0.18, 0.14, 0.12}, x - 5, y - 36, x + 5, y - 28, 1.4);
    }
}

void LogPile(cairo_t* cr, const Rect& r) {
    double x0 = r.x0 + 2, y1 = r.y1 - 2;
    Shadow(cr, (r.x0 + r.x1) / 2.0 + 6, y1 - 2, 26, 8);
    // Offsets for rows of 3, 2 and 1 logs, listed from the bottom up so that the upper ones are
    // drawn over the lower. A row is shifted by 7, half the spacing of 14.
    const double logs[][2] = {{0, 0}, {14, 0}, {28, 0}, {7, -11}, {21, -11}, {14, -22}};
    for (auto& l : logs) {
        double x = x0 + l[0], y = y1 - 8 + l[1];
        cairo_rectangle(cr, x - 12, y - 5, 24, 10);
        // The gradient runs straight down, not across as elsewhere, so the flat rectangle looks
        // like a round log seen from the side.
        Shade(cr, {0.58, 0.40, 0.22}, x, y - 6, x, y + 6, 1.4);
        ShadeEllipse(cr, {0.86, 0.70, 0.46}, x + 12, y, 5, 5, 1.4);
    }
}

void FireRing(cairo_t* cr, const Rect& r) {
    double cx = (r.x0 + r.x1) / 2.0, cy = (r.y0 + r.y1) / 2.0 + 2;
    Ellipse(cr, cx, cy, 34, 24);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 2, cx, cy, 34);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.20, 0.17, 0.15);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.40, 0.36);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The stones are centred on an ellipse 2 larger than the bed of ash, so they cover its bare
    // edge all the way round.
    for (int k = 0; k < 14; ++k) {
        double a = k * 2 * M_PI / 14;
        ShadeEllipse(cr, {0.62, 0.58, 0.54}, cx + std::cos(a) * 36, cy + std::sin(a) * 26, 8, 6, 1.6);
    }
}

void VillagePlaza(cairo_t* cr, const Rect& r) {
    double cx = (r.x0 + r.x1) / 2.0, cy = (r.y0 + r.y1) / 2.0;
    // The rings go from the largest, 50 by 37, down to the smallest, 14 by 10. As they are filled
    // discs, the order matters: drawn the other way round the largest would hide the rest.
    for (int ring = 3; ring >= 0; --ring) {
        Ellipse(cr, cx, cy, 14 + ring * 12, 10 + ring * 9);
        Set(cr, ring % 2 ? Col{0.80, 0.66, 0.46} : Col{0.88, 0.76, 0.56});
        cairo_fill_preserve(cr);
        Set(cr, {0.55, 0.42, 0.28}, 0.7);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // A sun mosaic in the middle of the village.
    for (int k = 0; k < 8; ++k) {
        double a = k * M_PI / 4;
        // A ray is a triangle with its base 0.4 radians wide and its tip twice as far out. All
        // eight are filled in one go, and the centre disc drawn afterwards covers most of their
        // inner ends.
        cairo_move_to(cr, cx + std::cos(a + 0.2) * 8, cy + std::sin(a + 0.2) * 6);
        cairo_line_to(cr, cx + std::cos(a) * 16, cy + std::sin(a) * 12);
        cairo_line_to(cr, cx + std::cos(a - 0.2) * 8, cy + std::sin(a - 0.2) * 6);
    }
    Set(cr, {0.90, 0.52, 0.22});
    cairo_fill(cr);
    ShadeEllipse(cr, {0.96, 0.74, 0.28}, cx, cy, 7, 5.5, 1.2);
}

void Amphitheatre(cairo_t* cr, const Rect& r) {
    // Stone benches in arcs round the lecturer's stage, opening to the north-west.
    double cx = r.x0 + 60, cy = r.y0 + 80;
    // The benches lie at radii of 70, 100 and 130 round a centre at a fixed distance from the
    // rectangle's upper left corner, so resizing the rectangle does not change them.
    for (int k = 0; k < 3; ++k) {
        double rad = 70 + k * 30;
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1.0, 0.78);
        // With y pointing down the angle grows clockwise, so the arc runs from a little north of
        // east, through south, to the south-west. The flattening is undone before the strokes so
        // that the bench keeps the same thickness along its length.
        cairo_arc(cr, 0, 0, rad, -0.55, 2.2);
        cairo_restore(cr);
        // The same arc is stroked at 13, 9.5 and 3: an ink rim of 1.75 on either side, the stone,
        // and a light line along its middle.
        Set(cr, kInk);
        cairo_set_line_width(cr, 13);
        cairo_stroke_preserve(cr);
        Set(cr, {0.74, 0.68, 0.60});
        cairo_set_line_width(cr, 9.5);
        cairo_stroke_preserve(cr);
        Set(cr, {0.88, 0.84, 0.76});
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // The stage.
    Ellipse(cr, cx, cy, 44, 34);
    Shade(cr, {0.82, 0.74, 0.62}, cx - 44, cy - 34, cx + 44, cy + 34, 2);
    Ellipse(cr, cx, cy, 30, 23);
    Set(cr, {0.62, 0.52, 0.40}, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Paints a patch of bare earth without water, shaded from a point up and left of the middle. The
// rectangle must be more than 4 wide and 6 high, or the radii are no longer positive.
void Puddle(cairo_t* cr, const Rect& r) {
    double cx = (r.x0 + r.x1) / 2.0, cy = (r.y0 + r.y1) / 2.0;
    Ellipse(cr, cx, cy, (r.x1 - r.x0) / 2.0 - 2, (r.y1 - r.y0) / 2.0 - 3);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 6, cy - 4, 2, cx, cy, 36);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.52, 0.44, 0.34);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.66, 0.58, 0.46);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Set(cr, {0.40, 0.32, 0.24}, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The roof is drawn after wall and door, reaches 6 past the rectangle on both sides and rises 26
// above it. The door has a fixed size and a fixed distance from the left edge, so a wider hut does
// not centre it.
void Hut(cairo_t* cr, const Rect& r) {
    double x0 = r.x0, x1 = r.x1, y0 = r.y0, y1 = r.y1 + 4;
    Shadow(cr, (x0 + x1) / 2 + 10, y1, (x1 - x0) / 2 + 6, 10);
    cairo_rectangle(cr, x0 + 6, y0 + 12, x1 - x0 - 12, y1 - y0 - 12);
    Shade(cr, {0.72, 0.52, 0.32}, x0, y0, x1, y1, 2);
    cairo_rectangle(cr, x0 + 40, y1 - 22, 16, 22);
    Shade(cr, {0.30, 0.20, 0.12}, x0 + 40, y1 - 22, x0 + 56, y1, 1.5);
    cairo_move_to(cr, x0 - 6, y0 + 24);
    cairo_line_to(cr, (x0 + x1) / 2, y0 - 26);
    cairo_line_to(cr, x1 + 6, y0 + 24);
    cairo_close_path(cr);
    Shade(cr, {0.88, 0.72, 0.38}, x0, y0 - 26, x1, y0 + 24, 2);
    for (int k = 1; k < 5; ++k) {
        cairo_move_to(cr, (x0 + x1) / 2, y0 - 26);
        cairo_line_to(cr, x0 - 6 + k * (x1 - x0 + 12) / 5, y0 + 24);
    }
    Set(cr, {0.60, 0.44, 0.20}, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Flowers by the door: this one is loved.
    Ellipse(cr, x0 + 30, y1 - 4, 3, 3);
    Ellipse(cr, x0 + 64, y1 - 4, 3, 3);
    Set(cr, {0.95, 0.35, 0.45});
    cairo_fill(cr);
}

// The frame follows the width of the rectangle, but its height and the chalk marks are fixed. The
// marks reach 70 from the frame's left edge, so the rectangle should be at least 82 wide to keep
// them on the board.
void Chalkboard(cairo_t* cr, const Rect& r) {
    double x0 = r.x0 + 4, y0 = r.y0 + 4, w = r.x1 - r.x0 - 8;
    cairo_rectangle(cr, x0, y0, w, 26);
    Shade(cr, {0.56, 0.38, 0.22}, x0, y0, x0 + w, y0 + 26, 2);
    cairo_rectangle(cr, x0 + 4, y0 + 4, w - 8, 18);
    Set(cr, {0.16, 0.26, 0.20});
    cairo_fill(cr);
    cairo_move_to(cr, x0 + 10, y0 + 15);
    cairo_curve_to(cr, x0 + 20, y0 + 6, x0 + 30, y0 + 20, x0 + 44, y0 + 10);
    cairo_move_to(cr, x0 + 52, y0 + 8);
    cairo_line_to(cr, x0 + 70, y0 + 18);
    Set(cr, {0.9, 0.92, 0.86}, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void Cauldron(cairo_t* cr, const Rect& r) {
    double cx = (r.x0 + r.x1) / 2.0, cy = (r.y0 + r.y1) / 2.0;
    Shadow(cr, cx + 6, cy + 12, 30, 10);
    // The angles run from 0.1 to 0.9 of pi, so the nine stones lie along the near side of the pot.
    // They are drawn first, which lets the pot stand over their inner parts.
    for (int k = 0; k < 9; ++k) {
        double a = M_PI * 0.1 + k * M_PI * 0.8 / 8;
        ShadeEllipse(cr, {0.56, 0.50, 0.46}, cx + std::cos(a) * 26, cy + 8 + std::sin(a) * 8, 6, 4.5, 1.2);
    }
    cairo_move_to(cr, cx - 22, cy - 6);
    cairo_curve_to(cr, cx - 24, cy + 18, cx + 24, cy + 18, cx + 22, cy - 6);
    cairo_close_path(cr);
    Shade(cr, {0.26, 0.26, 0.30}, cx - 22, cy - 8, cx + 22, cy + 14, 2);
    Ellipse(cr, cx, cy - 6, 22, 6);
    Shade(cr, {0.40, 0.72, 0.36}, cx - 22, cy - 12, cx + 22, cy, 2);
}

// Bench and Equipment share this drawing, and the flasks are the whole difference between them.
void Table(cairo_t* cr, const Rect& r, bool flasks) {
    double x0 = r.x0 + 6, y0 = r.y0 + 6, x1 = r.x1 - 6, y1 = r.y1 - 10;
    Shadow(cr, (x0 + x1) / 2 + 8, y1 + 6, (x1 - x0) / 2 + 4, 6);
    cairo_rectangle(cr, x0 + 3, y1, 4, 8);
    cairo_rectangle(cr, x1 - 7, y1, 4, 8);
    Set(cr, {0.40, 0.26, 0.14});
    cairo_fill(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    Shade(cr, {0.66, 0.46, 0.26}, x0, y0, x1, y1, 2);
    for (double x = x0 + 8; x < x1 - 4; x += 10) {
        cairo_move_to(cr, x, y0 + 1);
        cairo_line_to(cr, x, y1 - 1);
    }
    Set(cr, {0.48, 0.32, 0.18}, 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    if (flasks) {
        const Col tints[] = {{0.36, 0.70, 0.90}, {0.92, 0.42, 0.52}, {0.50, 0.86, 0.40}};
        for (int k = 0; k < 3; ++k) {
            // The flasks stand 10 in from either end and in the middle: on a top 60 wide, at 10,
            // 30 and 50. The neck is drawn after the bulb and overlaps it.
            double fx = x0 + 10 + k * (x1 - x0 - 20) / 2.0, fy = (y0 + y1) / 2.0;
            ShadeEllipse(cr, tints[k], fx, fy + 2, 5, 5, 1.2);
            cairo_rectangle(cr, fx - 1.5, fy - 8, 3, 6);
            Shade(cr, {0.85, 0.9, 0.92}, fx, fy - 8, fx, fy - 2, 1.0);
        }
    }
}

void Bench(cairo_t* cr, const Rect& r) { Table(cr, r, false); }
void Equipment(cairo_t* cr, const Rect& r) { Table(cr, r, true); }

void Mosaic(cairo_t* cr, const Rect& r) {
    double cx = (r.x0 + r.x1) / 2.0, cy = (r.y0 + r.y1) / 2.0;
    double rx = (r.x1 - r.x0) / 2.0 - 4, ry = (r.y1 - r.y0) / 2.0 - 4;
    Ellipse(cr, cx, cy, rx, ry);
    Set(cr, {0.30, 0.46, 0.58});
    cairo_fill_preserve(cr);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Ellipse(cr, cx, cy, rx * 0.7, ry * 0.7);
    Set(cr, {0.86, 0.74, 0.40});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int k = 0; k < 6; ++k) {
        double a = k * M_PI / 3;
        // The dots use the same 0.7 as the gold ring, so they sit on its line; the two must be
        // changed together.
        Ellipse(cr, cx + std::cos(a) * rx * 0.7, cy + std::sin(a) * ry * 0.7, 4, 3);
        Set(cr, {0.92, 0.56, 0.30});
        cairo_fill(cr);
    }
    ShadeEllipse(cr, {0.92, 0.78, 0.40}, cx, cy, 8, 6, 1.2);
}

void Basin(cairo_t* cr, const Rect& r) {
    double x0 = r.x0 - 4, y0 = r.y0 - 4, x1 = r.x1 + 4, y1 = r.y1 + 4;
    cairo_new_path(cr);
    // The corner arcs are joined by the straight lines that cairo_arc adds from the current point,
    // which is why the path starts empty. With a radius of 22 and the growth of 4 on each side,
    // the rectangle must be at least 36 long both ways.
    double rad = 22;
    cairo_arc(cr, x1 - rad, y0 + rad, rad, -M_PI / 2, 0);
    cairo_arc(cr, x1 - rad, y1 - rad, rad, 0, M_PI / 2);
    cairo_arc(cr, x0 + rad, y1 - rad, rad, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + rad, y0 + rad, rad, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    Set(cr, kInk);
    cairo_set_line_width(cr, 14);
    cairo_stroke_preserve(cr);
    Set(cr, {0.80, 0.76, 0.70});
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.42, 0.38, 0.34);
    cairo_pattern_add_color_stop_rgb(p, 0.3, 0.62, 0.58, 0.52);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.70, 0.66, 0.60);
    // The floor is filled last and covers the inner half of both strokes. What remains of the rim
    // is 5 of stone and 2 of ink outside the outline.
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Cracks in the dry floor.
    for (int k = 0; k < 7; ++k) {
        double x = x0 + 16 + Rand(k, 0, 91) * (x1 - x0 - 32), y = y0 + 16 + Rand(k, 1, 91) * (y1 - y0 - 32);
        cairo_move_to(cr, x, y);
        for (int j = 0; j < 3; ++j) {
            x += (Rand(k, j + 2, 93) - 0.5) * 22;
            // Taking off 0.3 and not 0.5 lets the steps go from 3.6 up to 8.4 down, so a crack
            // tends to wander down the picture. The offsets j + 2 and j + 5 keep the draws for x
            // and y apart.
            y += (Rand(k, j + 5, 93) - 0.3) * 12;
            cairo_line_to(cr, x, y);
        }
    }
    Set(cr, {0.30, 0.26, 0.22}, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void Platform(cairo_t* cr, const Rect& r) {
    double x0 = r.x0, y0 = r.y0, x1 = r.x1, y1 = r.y1;
    for (int k = 0; k < 2; ++k) {
        cairo_rectangle(cr, x0 + 4 + k * (x1 - x0 - 14), y1 - 2, 6, 14);
        Shade(cr, {0.44, 0.30, 0.18}, x0, y1, x0 + 6, y1 + 12, 1.4);
    }
    for (int k = 0; k < 4; ++k) {
        // The four planks share the height plus 6 and start 3 above the rectangle, so they stick
        // out by 3 at the top and bottom and cover the upper ends of the legs. A height of 34
        // gives planks of 10.
        cairo_rectangle(cr, x0, y0 + k * (y1 - y0 + 6) / 4.0 - 3, x1 - x0, (y1 - y0 + 6) / 4.0);
        Shade(cr, k % 2 ? Col{0.72, 0.52, 0.30} : Col{0.78, 0.58, 0.34}, x0, y0, x1, y1, 1.4);
    }
}

void Burner(cairo_t* cr, double x, double y) {
    Shadow(cr, x + 4, y + 5, 9, 4);
    cairo_rectangle(cr, x - 4, y - 10, 8, 12);
    Shade(cr, {0.62, 0.56, 0.50}, x - 4, y - 10, x + 4, y + 2, 1.4);
    Ellipse(cr, x, y - 11, 8, 4);
    Shade(cr, {0.72, 0.56, 0.36}, x - 8, y - 15, x + 8, y - 7, 1.4);
}

// The positions are fixed map coordinates and the rectangle is ignored, so moving the feature in
// the description does not move the burners. Their list has to be edited here.
void Burners(cairo_t* cr, const Rect&) {
    const int pts[][2] = {{376, 1701}, {492, 1729}, {539, 1793}, {379, 1891}, {263, 1863}, {215, 1799}};
    for (auto& p : pts) Burner(cr, p[0] + 10, p[1] + 10);
}

void CaveMouth(cairo_t* cr, const Rect& r) {
    // The dark mouth in the south face of the ruins' hill, with fallen pillar stumps.
    double cx = (r.x0 + r.x1) / 2.0 + 10, by = r.y1 + 2;
    cairo_move_to(cr, cx - 34, by);
    cairo_curve_to(cr, cx - 34, by - 44, cx + 34, by - 44, cx + 34, by);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx, by - 40, cx, by);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.06, 0.05, 0.05);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.22, 0.18, 0.15);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Set(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int k = 0; k < 7; ++k) {
        // Adding a half centres the seven blocks within equal shares of the arch, with k = 3 at
        // the very top. They are placed on a curve a little outside the mouth and stay upright,
        // hiding its inked edge in part.
        double a = M_PI + (k + 0.5) * M_PI / 7;
        double sx = cx + std::cos(a) * 40, sy = by + std::sin(a) * 46 + 4;
        cairo_rectangle(cr, sx - 7, sy - 5, 14, 10);
        Shade(cr, {0.70, 0.64, 0.56}, sx - 7, sy - 5, sx + 7, sy + 5, 1.4);
    }
    for (int k = 0; k < 2; ++k) {
        double sx = cx + (k ? 70 : -70), sy = by + 4;
        cairo_rectangle(cr, sx - 9, sy - 26, 18, 26);
        Shade(cr, {0.80, 0.74, 0.64}, sx - 9, sy - 26, sx + 9, sy, 2);
        Ellipse(cr, sx, sy - 26, 9, 4);
        Shade(cr, {0.88, 0.84, 0.76}, sx - 9, sy - 30, sx + 9, sy - 22, 1.5);
    }
}

void StonePile(cairo_t* cr, const Rect& r) {
    double cx = (r.x0 + r.x1) / 2.0, cy = (r.y0 + r.y1) / 2.0 + 4;
    // Offsets and sizes of the stones, from the bottom of the heap to the top, so that the higher
    // ones overlap those they rest on. The seeds from 300 on fix their shapes.
    const double st[][3] = {{-14, 4, 1.0}, {2, 6, 1.1}, {16, 3, 0.9}, {-6, -6, 0.9}, {9, -7, 0.85}, {1, -16, 0.8}};
    for (int k = 0; k < 6; ++k) Boulder(cr, cx + st[k][0], cy + st[k][1], st[k][2] * 0.8, 300 + k);
}

void Plaque(cairo_t* cr, const Rect& r) {
    double x0 = r.x0 + 14, y0 = r.y0 + 8, x1 = r.x1 - 10, y1 = r.y1 - 4;
    Shadow(cr, (x0 + x1) / 2 + 10, y1, (x1 - x0) / 2 + 6, 10);
    cairo_move_to(cr, x0, y1);
    cairo_line_to(cr, x0, y0 + 16);
    cairo_curve_to(cr, x0, y0 - 6, x1, y0 - 6, x1, y0 + 16);
    cairo_line_to(cr, x1, y1);
    cairo_close_path(cr);
    Shade(cr, {0.66, 0.64, 0.60}, x0, y0, x1, y1, 2.2);
    // The writing takes up to 50 below y0 whatever the size, so the rectangle has to be more than
    // 62 high to hold all four lines.
    for (int k = 0; k < 4; ++k) {
        cairo_move_to(cr, x0 + 14, y0 + 20 + k * 10);
        cairo_line_to(cr, x1 - 14, y0 + 20 + k * 10);
    }
    Set(cr, {0.36, 0.34, 0.32}, 0.7);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

void LeafPile(cairo_t* cr, const Rect& r) {
    double cx = (r.x0 + r.x1) / 2.0, cy = (r.y0 + r.y1) / 2.0;
    Shadow(cr, cx + 4, cy + 8, 20, 8);
    for (int k = 0; k < 22; ++k) {
        double a = Rand(k, 0, 97) * 2 * M_PI, d = Rand(k, 1, 97) * 14;
        // A leaf near the middle is lifted by up to 7 and one at the rim, where d nears 14, by
        // almost nothing, which turns the flat scatter into a mound.
        double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d * 0.7 - (14 - d) * 0.5;
        Ellipse(cr, x, y, 5, 3);
        Col c = k % 3 == 0 ? Col{0.72, 0.46, 0.18} : (k % 3 == 1 ? Col{0.56, 0.38, 0.16} : Col{0.62, 0.56, 0.20});
        Shade(cr, c, x - 5, y - 3, x + 5, y + 3, 0.9);
    }
}

void Graveyard(cairo_t* cr, const Rect& r) {
    // A low dry-stone wall round the graves: rounded corners, a line that
    // wanders a little, stones of every size, gaps where stones have fallen,
    // and the way in on the west side.
    constexpr double kCorner = 34;
    double w = r.x1 - r.x0, h = r.y1 - r.y0;
    // The sides must be at least 68 long, twice the corner radius, or a straight part would become
    // negative and the walk round the outline would go wrong.
    double straightX = w - 2 * kCorner, straightY = h - 2 * kCorner, arc = M_PI / 2 * kCorner;
    double perimeter = 2 * (straightX + straightY) + 4 * arc;
    // A point on the rounded outline at distance s from the north-west corner's end, going clockwise.
    auto at = [&](double s, double& x, double& y) {
        // The outline is cut into eight pieces, clockwise from the north side. The loop takes off
        // whole pieces until s falls within one, and stops at the last so that a small rounding
        // error cannot run past the array.
        const double seg[8] = {straightX, arc, straightY, arc, straightX, arc, straightY, arc};
        int k = 0;
        while (k < 7 && s > seg[k]) s -= seg[k++];
        double cx[4] = {r.x1 - kCorner, r.x1 - kCorner, r.x0 + kCorner, r.x0 + kCorner};
        double cy[4] = {r.y0 + kCorner, r.y1 - kCorner, r.y1 - kCorner, r.y0 + kCorner};
        switch (k) {
            case 0: x = r.x0 + kCorner + s; y = r.y0; break;
            case 2: x = r.x1; y = r.y0 + kCorner + s; break;
            case 4: x = r.x1 - kCorner - s; y = r.y1; break;
            case 6: x = r.x0; y = r.y1 - kCorner - s; break;
            default: {
                // Odd pieces are corners, and half of k picks the centre in the order north-east,
                // south-east, south-west, north-west. For k = 3 that is the second centre, and the
                // angle goes from 0 to a quarter turn as s covers the arc.
                int c = k / 2;
                double a = -M_PI / 2 + c * M_PI / 2 + s / kCorner;
                x = cx[c] + std::cos(a) * kCorner;
                y = cy[c] + std::sin(a) * kCorner;
            }
        }
    };
    int n = 0;
    for (double s = 0; s < perimeter; ++n) {
        double size = 3.2 + Rand(n, 0, 501) * 3.4;
        double x, y;
        at(s, x, y);
        // The walk moves on before any stone is left out, so the loop reaches its end and a gap
        // stays as wide as the stones missing from it. The step is less than the stone's diameter,
        // which makes neighbours touch.
        s += size * 1.7 + 0.5;
        // The line wanders; here and there a stone is missing or has rolled aside.
        double wobble = (Noise(s / 60.0, 0.5, 503) - 0.5) * 8;
        // The wander is applied along the line from the middle of the yard, so it pushes a stone
        // inwards or outwards. The length cannot be near zero because the outline stays well away
        // from the middle.
        double nx = x - (r.x0 + r.x1) / 2.0, ny = y - (r.y0 + r.y1) / 2.0, nl = std::hypot(nx, ny);
        x += nx / nl * wobble;
        y += ny / nl * wobble;
        // The entrance is an opening 60 long at a fixed distance from the north edge. The
        // rectangle must reach well below y0 + 140, or the gate would run into the corner or off
        // the wall.
        bool gate = x < r.x0 + 10 && y > r.y0 + 80 && y < r.y0 + 140;
        // This noise changes slowly along the wall, so where it is high several neighbouring
        // stones tend to be missing together and leave a real gap.
        if (gate || Noise(s / 40.0, 2.5, 505) > 0.8) continue;
        if (Rand(n, 1, 507) > 0.93) { x += (Rand(n, 2, 509) - 0.5) * 14; y += 6; }
        Shadow(cr, x + 2.5, y + 2.5, size, size * 0.6, 0.3);
        double tint = Rand(n, 3, 511) * 0.12;
        ShadeEllipse(cr, {0.64 + tint, 0.62 + tint, 0.56 + tint * 0.8}, x, y, size, size * 0.74, 1.1);
        if (Rand(n, 4, 513) > 0.7) {   // moss on a few
            Ellipse(cr, x - size * 0.2, y - size * 0.25, size * 0.5, size * 0.3);
            Set(cr, {0.40, 0.56, 0.24}, 0.7);
            cairo_fill(cr);
        }
    }
    // Grass grows long along the foot of the wall.
    for (int k = 0; k < 40; ++k) {
        double x, y;
        at(Rand(k, 5, 515) * perimeter, x, y);
        Tuft(cr, x + (Rand(k, 6, 517) - 0.5) * 10, y + 6, 0.7 + Rand(k, 7, 519) * 0.4, {0.30, 0.52, 0.18});
    }
}

void Lookout(cairo_t* cr, const Rect& r) {
    cairo_rectangle(cr, r.x0 + 2, r.y0 + 2, r.x1 - r.x0 - 4, r.y1 - r.y0 - 4);
    Shade(cr, {0.80, 0.74, 0.64}, r.x0, r.y0, r.x1, r.y1, 2);
    for (double x = r.x0 + 4; x < r.x1 - 4; x += 12) ShadeEllipse(cr, {0.62, 0.58, 0.52}, x + 4, r.y0 + 4, 5, 3.5, 1.2);
}

void Steps(cairo_t* cr, const Rect& r) {
    for (int k = 0; k < 3; ++k) {
        double inset = k * 5;
        // A step is 8 deep, 5 narrower on either side than the one before and a little darker. The
        // height of the rectangle is not used, and it must be more than 20 wide for the third step
        // to have any width.
        cairo_rectangle(cr, r.x0 + inset, r.y0 + k * 8, r.x1 - r.x0 - 2 * inset, 8);
        Shade(cr, {0.74 - k * 0.04, 0.68 - k * 0.04, 0.60 - k * 0.04}, r.x0, r.y0 + k * 8, r.x1, r.y0 + k * 8 + 8, 1.5);
    }
}

void Waterfalls(cairo_t* cr, const Rect&) {
    // Left edge, top and width of each fall in map coordinates; the rectangle passed in is
    // ignored. The height below is worked out so that both end at 756, where the foam is placed,
    // whatever their top.
    const double falls[][3] = {{70, 662, 40}, {207, 714, 32}};
    for (auto& f : falls) {
        double x = f[0], y = f[1], w = f[2];
        cairo_rectangle(cr, x, y - 10, w, 752 - y + 14);
        cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.60, 0.86, 0.96, 0.85);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 0.90, 0.98, 1.0, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.50, 0.78, 0.92, 0.85);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        for (int k = 0; k < 6; ++k) {
            double sx = x + 4 + k * (w - 8) / 5;
            cairo_move_to(cr, sx, y - 8);
            cairo_line_to(cr, sx + 1, 752);
        }
        Set(cr, {1, 1, 1}, 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        for (int k = 0; k < 8; ++k)
            ShadeEllipse(cr, {0.94, 0.98, 1.0}, x + w * (k / 7.0), 756 + (k % 2) * 3, 7, 4, 0);
    }
}

void DryGrass(cairo_t* cr, const Rect& r) {
    for (int k = 0; k < 26; ++k) {
        // The margin at the top is wider because a tuft grows 11 upwards from its point and would
        // otherwise stick out of the rectangle.
        double x = r.x0 + 4 + Rand(k, 0, 99) * (r.x1 - r.x0 - 8), y = r.y0 + 10 + Rand(k, 1, 99) * (r.y1 - r.y0 - 12);
        Tuft(cr, x, y, 1.1, {0.80, 0.66, 0.30});
    }
}

void Overhang(cairo_t* cr, const Rect& r) {
    // A rock shelter: a lumpy lip of rock over the north of the floor, lit
    // from the upper left, with the deep shade beneath it fading out
    // unevenly over the floor.
    double x0 = r.x0, x1 = r.x1, y0 = r.y0, w = x1 - x0;
    auto lip = [&](double t) {   // the lip's southern edge, t in 0..1 west to east
        return y0 + 26 + 10 * std::sin(t * M_PI) + (Noise(t * 7, 0.5, 521) - 0.5) * 14;
    };
    // Shade under the lip: a soft band below its edge, in a few layers.
    for (int k = 0; k < 5; ++k) {
        cairo_move_to(cr, x0 + 2, y0);
        for (int i = 0; i <= 32; ++i) {
            double t = i / 32.0;
            cairo_line_to(cr, x0 + 2 + t * (w - 4), lip(t) + 6 + k * 9 + (Noise(t * 5, k, 523) - 0.5) * 10);
        }
        cairo_line_to(cr, x1 - 2, y0);
        cairo_close_path(cr);
        // The five layers reach 9 further down each time and are nearly clear by themselves. Just
        // under the lip all of them overlap and give about half black, and further out fewer do,
        // so the shade thins in steps that the noise hides.
        cairo_set_source_rgba(cr, 0.06, 0.05, 0.04, 0.13);
        cairo_fill(cr);
    }
    // The lip itself, running a little past the floor into the rock on either side.
    cairo_move_to(cr, x0 - 10, y0 - 8);
    for (int i = 0; i <= 32; ++i) {
        double t = i / 32.0;
        // Near both ends the edge is pulled up by 6, so the lip thins out where it runs into the
        // rock at the sides.
        double bulge = (t < 0.08 || t > 0.92) ? -6 : 0;
        cairo_line_to(cr, x0 - 8 + t * (w + 16), lip(t) + bulge);
    }
    cairo_line_to(cr, x1 + 10, y0 - 8);
    cairo_curve_to(cr, x1 - w * 0.3, y0 - 16, x0 + w * 0.3, y0 - 14, x0 - 10, y0 - 8);
    cairo_close_path(cr);
    Shade(cr, {0.64, 0.58, 0.52}, x0, y0 - 14, x0 + w * 0.4, lip(0.5) + 6, 2.2);
    // Cracks across its top.
    for (int k = 0; k < 6; ++k) {
        double t = 0.08 + k * 0.16 + (Rand(k, 0, 525) - 0.5) * 0.06;
        double x = x0 + t * w, y = y0 - 6 + Rand(k, 1, 525) * 6;
        cairo_move_to(cr, x, y);
        // The crack ends 4 above the lip's edge at its own t, so it stays on the rock however the
        // edge wanders.
        cairo_line_to(cr, x + (Rand(k, 2, 525) - 0.5) * 10, lip(t) - 4);
    }
    Set(cr, {0.32, 0.28, 0.24}, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A few stones fallen from the roof.
    for (int k = 0; k < 4; ++k) {
        double x = x0 + 14 + Rand(k, 5, 529) * (w - 28), y = r.y1 - 10 - Rand(k, 6, 529) * 26;
        Boulder(cr, x, y, 0.35 + Rand(k, 7, 529) * 0.2, 530 + k);
    }
}

void CliffTree(cairo_t* cr, const Rect& r) {
    double cx = (r.x0 + r.x1) / 2.0, by = r.y1 - 4;
    cairo_move_to(cr, cx - 5, by);
    cairo_curve_to(cr, cx - 4, by - 20, cx - 10, by - 30, cx - 4, by - 44);
    cairo_line_to(cr, cx + 4, by - 44);
    cairo_curve_to(cr, cx, by - 30, cx + 5, by - 20, cx + 6, by);
    cairo_close_path(cr);
    Shade(cr, {0.50, 0.34, 0.20}, cx - 6, by - 44, cx + 6, by, 1.6);
    const double lobes[][3] = {{-18, -50, 18}, {4, -62, 20}, {20, -48, 17}};
    for (auto& l : lobes) ShadeEllipse(cr, {0.26, 0.52, 0.20}, cx + l[0], by + l[1], l[2], l[2] * 0.8, 2);
    // The fruit comes after the crown and alternates between two heights 10 apart, so it does not
    // form a row.
    for (int k = 0; k < 5; ++k)
        ShadeEllipse(cr, {0.96, 0.62, 0.18}, cx - 16 + k * 8, by - 46 - (k % 2) * 10, 4, 4, 1.0);
}

void Ledge(cairo_t* cr, const Rect& r) {
    for (int k = 0; k < 4; ++k) {
        double x = r.x0 + 6 + k * 12, y = r.y0 + 8 + (k % 2) * 6;
        ShadeEllipse(cr, {0.72, 0.68, 0.62}, x, y, 8, 5, 1.3);
    }
}

void FoundationStones(cairo_t* cr, const Rect& r) {
    cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    Set(cr, {0.72, 0.56, 0.38}, 0.5);
    cairo_fill(cr);
    // Stones mark just the north and south edges; the other two sides stay open.
    for (double x = r.x0 + 6; x < r.x1; x += 14) {
        ShadeEllipse(cr, {0.66, 0.62, 0.56}, x, r.y0 + 3, 5, 3.5, 1.1);
        ShadeEllipse(cr, {0.66, 0.62, 0.56}, x, r.y1 - 3, 5, 3.5, 1.1);
    }
}

void Anchor(cairo_t* cr, const Rect& r) {
    // Stakes and a stone ring where the statue will be anchored.
    double cx = (r.x0 + r.x1) / 2.0, cy = (r.y0 + r.y1) / 2.0;
    Ellipse(cr, cx, cy, 30, 20);
    Set(cr, {0.62, 0.50, 0.34}, 0.5);
    cairo_fill(cr);
    for (int k = 0; k < 10; ++k) {
        double a = k * 2 * M_PI / 10;
        ShadeEllipse(cr, {0.70, 0.66, 0.60}, cx + std::cos(a) * 32, cy + std::sin(a) * 22, 5, 3.5, 1.1);
    }
}

// Uses fixed map coordinates and ignores the rectangle, so a change to the statue's route has to
// be repeated here. The stroke is 60 wide and see-through, and being one path it does not darken
// at the bends.
void StatueTrack(cairo_t* cr, const Rect&) {
    // The furrow the fallen statue will leave as it is dragged along its path.
    cairo_move_to(cr, 815, 540);
    cairo_line_to(cr, 975, 540);
    cairo_line_to(cr, 975, 200);
    cairo_line_to(cr, 887, 144);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Set(cr, {0.50, 0.62, 0.28}, 0.35);
    cairo_set_line_width(cr, 60);
    cairo_stroke(cr);
}

void Lotus(cairo_t* cr, const Rect& r) {
    double cx = (r.x0 + r.x1) / 2.0, cy = (r.y0 + r.y1) / 2.0;
    Flowers(cr, cx, cy, 1.1, {0.98, 0.70, 0.82}, 71);
}
void Lily(cairo_t* cr, const Rect& r) { Flowers(cr, (r.x0 + r.x1) / 2.0, (r.y0 + r.y1) / 2.0, 1.1, {0.98, 0.50, 0.16}, 73); }
void Orchid(cairo_t* cr, const Rect& r) { Flowers(cr, (r.x0 + r.x1) / 2.0, (r.y0 + r.y1) / 2.0, 1.1, {0.30, 0.12, 0.36}, 75); }
void Rose(cairo_t* cr, const Rect& r) {
    // The bush is drawn without its own flowers, and the roses are then laid over it, 6 higher so
    // that they sit on the crown.
    Bush(cr, (r.x0 + r.x1) / 2.0, (r.y0 + r.y1) / 2.0, 1.0, 77, false);
    Flowers(cr, (r.x0 + r.x1) / 2.0, (r.y0 + r.y1) / 2.0 - 6, 0.9, {0.86, 0.10, 0.20}, 79);
}
void Cactus(cairo_t* cr, const Rect& r) {
    double cx = (r.x0 + r.x1) / 2.0, by = r.y1 - 6;
    Shadow(cr, cx + 6, by, 14, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 6, by);
    cairo_line_to(cr, cx - 6, by - 26);
    // The arc has the same radius as half the stem's width, so the round top joins both sides
    // without a step.
    cairo_arc(cr, cx, by - 26, 6, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 6, by);
    cairo_close_path(cr);
    Shade(cr, {0.36, 0.62, 0.30}, cx - 6, by - 32, cx + 6, by, 1.6);
    for (int k = -1; k <= 1; k += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + k * 6, by - 12);
        cairo_line_to(cr, cx + k * 13, by - 12);
        cairo_line_to(cr, cx + k * 13, by - 22);
        // An arm is an open line stroked twice, 6.5 in ink and 4 in green, which gives it an
        // outline of 1.25 without building a closed shape.
        Set(cr, kInk);
        cairo_set_line_width(cr, 6.5);
        cairo_stroke_preserve(cr);
        Set(cr, {0.40, 0.66, 0.32});
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

// The ploughed rows themselves are part of the ground; here only a few weeds
// at the soft row ends.
void Furrows(cairo_t* cr, const Rect& r) {
    for (int k = 0; k < 18; ++k) {
        bool left = k % 2 == 0;
        // Even tufts go to the west end of the rows and odd ones to the east, in a band from 6 to
        // 28 inside the edge, so the middle of the field stays clear.
        double x = left ? r.x0 + 6 + Rand(k, 0, 97) * 22 : r.x1 - 6 - Rand(k, 0, 97) * 22;
        double y = r.y0 + 16 + Rand(k, 1, 97) * (r.y1 - r.y0 - 28);
        Tuft(cr, x, y, 0.8 + Rand(k, 2, 97) * 0.4, {0.30, 0.52, 0.18});
    }
}

void Canoe(cairo_t* cr, const Rect& r) {
    double cx = (r.x0 + r.x1) / 2.0, cy = (r.y0 + r.y1) / 2.0, hw = (r.x1 - r.x0) / 2.0;
    Shadow(cr, cx + 6, cy + 6, hw, 7);
    cairo_move_to(cr, cx - hw, cy);
    cairo_curve_to(cr, cx - hw / 2, cy + 12, cx + hw / 2, cy + 12, cx + hw, cy);
    cairo_curve_to(cr, cx + hw / 2, cy - 8, cx - hw / 2, cy - 8, cx - hw, cy);
    Shade(cr, {0.64, 0.40, 0.22}, cx - hw, cy - 8, cx + hw, cy + 10, 2);
    Ellipse(cr, cx, cy, hw * 0.7, 3.5);
    Set(cr, {0.32, 0.20, 0.10});
    cairo_fill(cr);
    cairo_move_to(cr, cx - 6, cy - 16);
    cairo_line_to(cr, cx + 10, cy + 16);
    Set(cr, kInk);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

// The table is built at the first call and then shared by PaintFeatures and IsFeatureKind, so a
// kind that is accepted also has a drawing. A new kind needs an entry here, and if it lies flat on
// the ground also a place in the list in PaintFeatures.
const std::map<std::string, FeatureFn>& FeatureTable() {
    static const std::map<std::string, FeatureFn> table = {
        {"hivetree", HiveTree}, {"torches", Torches}, {"logpile", LogPile}, {"firering", FireRing},
        {"plaza", VillagePlaza}, {"amphitheatre", Amphitheatre}, {"puddle", Puddle}, {"hut", Hut},
        {"chalkboard", Chalkboard}, {"cauldron", Cauldron}, {"bench", Bench}, {"equipment", Equipment},
        {"mosaic", Mosaic}, {"basin", Basin}, {"platform", Platform}, {"burners", Burners},
        {"cavemouth", CaveMouth}, {"stonepile", StonePile}, {"plaque", Plaque}, {"leafpile", LeafPile},
        {"graveyard", Graveyard}, {"lookout", Lookout}, {"steps", Steps}, {"waterfalls", Waterfalls},
        {"drygrass", DryGrass}, {"overhang", Overhang}, {"clifftree", CliffTree}, {"ledge", Ledge},
        {"foundation", FoundationStones}, {"anchor", Anchor}, {"statuetrack", StatueTrack},
        {"lotus", Lotus}, {"lily", Lily}, {"orchid", Orchid}, {"rose", Rose}, {"cactus", Cactus},
        {"furrows", Furrows}, {"canoe", Canoe},
    };
    return table;
}

void Plants(const Description& d, cairo_t* cr) {
    int i = 0;
    for (const Plant& p : d.plants) {
        double s = p.size / 10.0;
        // The running number is the plant's seed and goes up for unknown kinds too. Adding or
        // removing a plant in the middle of the list therefore changes the look of those after it.
        // A size of 10 means a scale of 1.
        ++i;
        if (p.kind == "palm") Palm(cr, p.x, p.y, s, i);
        else if (p.kind == "bush") Bush(cr, p.x, p.y, s, i, false);
        else if (p.kind == "flowerbush") Bush(cr, p.x, p.y, s, i, true);
        else if (p.kind == "boulder") Boulder(cr, p.x, p.y, s, i);
        else if (p.kind == "tuft") Tuft(cr, p.x, p.y, s, {0.26, 0.50, 0.16});
        else if (p.kind == "flowers") Flowers(cr, p.x, p.y, s, i % 2 ? Col{0.98, 0.86, 0.30} : Col{0.96, 0.46, 0.62}, i);
    }
}

// Small things scattered over open grass so wide meadows are never bare:
// tufts, flowers, pebbles, a few bushes and stones. Each sits on a jittered
// grid point whose surroundings are plain grass of no object, hotspot or path,
// away from every named feature and plant, so nothing the villagers use is
// covered. The same points every build.
void Scatter(const Description& d, const CellGrid& cells, cairo_t* cr) {
    // Looks at all the cells touched by a square of half side r, so not even a corner can reach a
    // path or an object. A square that leaves the map fails.
    auto clearGrass = [&](double x, double y, double r) {
        int c0 = int((x - r) / kCellSize), c1 = int((x + r) / kCellSize);
        int r0 = int((y - r) / kCellSize), r1 = int((y + r) / kCellSize);
        if (c0 < 0 || r0 < 0 || c1 >= kCells || r1 >= kCells) return false;
        for (int rr = r0; rr <= r1; ++rr)
            for (int cc = c0; cc <= c1; ++cc) {
                const Cell& c = cells[size_t(rr * kCells + cc)];
                if (c.mat != kGrass || c.obj || c.hs || c.blk || c.rd) return false;
            }
        return true;
    };
    // Tests the feature's rectangle grown by r on all sides, and for a plant a distance that grows
    // with its size, so a large palm keeps more room around it than a tuft.
    auto nearNamed = [&](double x, double y, double r) {
        for (const Feature& f : d.features)
            if (x > f.r.x0 - r && x < f.r.x1 + r && y > f.r.y0 - r && y < f.r.y1 + r) return true;
        for (const Plant& p : d.plants)
            if (std::hypot(p.x - x, p.y - y) < r + p.size * 2.5) return true;
        return false;
    };
    constexpr double kSpacing = 52;
    for (int j = 0; j * kSpacing < kMapSize; ++j)
        for (int i = 0; i * kSpacing < kMapSize; ++i) {
            double x = (i + 0.15 + 0.7 * Rand(i, j, 301)) * kSpacing, y = (j + 0.15 + 0.7 * Rand(i, j, 303)) * kSpacing;
            // One number decides both whether something grows and what. The lowest 0.3 stays
            // empty, then come shares of 0.28 for tufts, 0.14 for flowers, 0.1 for pebbles, 0.08
            // for small bushes, 0.06 for full bushes and 0.04 for stones. Changing one limit moves
            // the share of its neighbour as well.
            double pick = Rand(i, j, 305);
            if (pick < 0.3) continue;
            // Full bushes and stones start at 0.9 and need clear grass out to 30, the rest out to
            // 14. This limit must match the last two branches below.
            bool big = pick > 0.9;
            double reach = big ? 30 : 14;
            if (!clearGrass(x, y, reach) || nearNamed(x, y, reach + 10)) continue;
            int seed = int(Hash(i, j, 307) & 0xffff);
            double s = 0.7 + 0.5 * Rand(i, j, 309);
            if (pick < 0.58) {
                Tuft(cr, x, y, s, Rand(i, j, 311) > 0.5 ? Col{0.28, 0.50, 0.16} : Col{0.36, 0.58, 0.20});
            } else if (pick < 0.72) {
                static const Col petals[] = {{0.98, 0.86, 0.30}, {0.96, 0.46, 0.62}, {0.95, 0.95, 0.98}, {0.62, 0.52, 0.95}};
                Flowers(cr, x, y, s * 0.7, petals[seed % 4], seed);
            } else if (pick < 0.82) {
                for (int k = 0; k < 3; ++k) {
                    double ox = (Rand(seed, k, 313) - 0.5) * 16, oy = (Rand(seed, k, 315) - 0.5) * 10;
                    double r = 2 + Rand(seed, k, 317) * 2.5;
                    Shadow(cr, x + ox + 1.5, y + oy + 1.5, r, r * 0.6, 0.25);
                    ShadeEllipse(cr, {0.66, 0.62, 0.56}, x + ox, y + oy, r, r * 0.7, 0.8);
                }
            } else if (pick < 0.9) {
                Bush(cr, x, y, s * 0.7, seed, Rand(i, j, 319) > 0.6);
            } else if (pick < 0.96) {
                Bush(cr, x, y, s, seed, Rand(i, j, 319) > 0.5);
            } else {
                Boulder(cr, x, y, s * 0.9, seed);
            }
        }
}

}  // namespace

void PaintFeatures(const Description& d, const CellGrid& cells, cairo_t* cr) {
    // A second grid is painted with the paths left out, because the tests for open village ground
    // have to see the soil that lies under them.
    CellGrid ground = PaintContentMap(d, false);
    VillageGround(d, ground, cells, cr);
    // The order matters: paths go over the worn trails and loose stones, and scattered growth
    // comes before the named features, so those end up on top.
    Paths(d, ground, cr);
    Scatter(d, cells, cr);
    const auto& table = FeatureTable();
    // Ground features first (flat things), then standing things, so a tree's
    // crown is never covered by a path or a paving drawn later.
    for (int pass = 0; pass < 2; ++pass)
        for (const Feature& f : d.features) {
            auto it = table.find(f.kind);
            // A kind that is not in the table is passed over without a word; IsFeatureKind lets a
            // caller find out beforehand.
            if (it == table.end()) continue;
            bool flat = f.kind == "statuetrack" || f.kind == "plaza" || f.kind == "amphitheatre" ||
                        f.kind == "puddle" || f.kind == "mosaic" || f.kind == "basin" || f.kind == "graveyard" ||
                        f.kind == "furrows" || f.kind == "foundation" || f.kind == "anchor" ||
                        f.kind == "overhang" || f.kind == "steps" || f.kind == "lookout" || f.kind == "firering";
            // The first pass takes the flat kinds and the second all others. Within a pass the
            // order of the description holds, so of two overlapping features the later one is on
            // top.
            if (flat == (pass == 0)) it->second(cr, f.r);
        }
    // Plants come last and so cover whatever they overlap, even a feature that stands further
    // south.
    Plants(d, cr);
}

// Every feature kind the description may name.
bool IsFeatureKind(const std::string& kind) { return FeatureTable().count(kind) != 0; }

}  // namespace island
