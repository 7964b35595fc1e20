/*
 * Switches an RGBA surface between whole rows and a packed form that keeps just the pixels inside
 * its runs, and reads either form. Compact packs the rows and frees them; Expand rebuilds them and
 * frees the packed arrays, so one form holds the pixels at a time and compact_ tells which. At and
 * RowSpan read packed pixels in place by walking a row's runs, with one cursor for full pixels and
 * one for plain colours.
 */
#include "platform/gfx/surface.h"

#include <algorithm>

namespace plat {

void SurfaceRGBA::Compact() {
    if (compact_ || Empty()) return;
    // The runs must be current before packing, since Pack lays the pixels out by them; building
    // them needs the rows, which are freed below.
    Runs();
    runs_.Pack(PixelSurface::Pixels(), Width(), &packed_, &plain_);
    std::vector<uint32_t>().swap(Storage());
    compact_ = true;
}

void SurfaceRGBA::Expand() const {
    if (!compact_) return;
    std::vector<uint32_t>& rows = Storage();
    rows.assign(static_cast<size_t>(Width()) * Height(), 0);
    runs_.Unpack(packed_.data(), plain_.data(), Width(), rows.data());
    std::vector<uint32_t>().swap(packed_);
    std::vector<uint16_t>().swap(plain_);
    compact_ = false;
}

uint32_t SurfaceRGBA::At(int x, int y) const {
    if (!compact_) return PixelSurface::Row(y)[x];
    const int band = x / runs_.BandWidth();
    const uint32_t* p = packed_.data() + *runs_.PackedStarts(band, y);
    const uint16_t* q = plain_.data() + *runs_.PlainStarts(band, y);
    // Runs are in column order, so the walk stops at the first one past x. A run passed over
    // advances only the cursor of the array that holds its pixels.
    for (const AlphaRun* r = runs_.Begin(band, y); r != runs_.End(band, y) && r->begin <= x; ++r) {
        const int n = r->end - r->begin;
        if (x < r->end) return r->opaque == 2 ? Pack(q[x - r->begin], 255) : p[x - r->begin];
        if (r->opaque == 2)
            q += n;
        else
            p += n;
    }
    return 0;
}

const uint32_t* SurfaceRGBA::RowSpan(int y, int from, int to, uint32_t* scratch) const {
    if (!compact_) return PixelSurface::Row(y);
    from = std::max(from, 0);
    to = std::min(to, Width());
    if (from >= to) return scratch;
    std::fill(scratch + from, scratch + to, 0u);
    const int bandWidth = runs_.BandWidth();
    // With bands 64 wide, columns 70 to 130 touch bands 1 and 2.
    for (int band = from / bandWidth; band * bandWidth < to; ++band) {
        const uint32_t* p = packed_.data() + *runs_.PackedStarts(band, y);
        const uint16_t* q = plain_.data() + *runs_.PlainStarts(band, y);
        for (const AlphaRun* r = runs_.Begin(band, y); r != runs_.End(band, y) && r->begin < to; ++r) {
            const int n = r->end - r->begin;
            for (int x = std::max<int>(r->begin, from); x < std::min<int>(r->end, to); ++x)
                scratch[x] = r->opaque == 2 ? Pack(q[x - r->begin], 255) : p[x - r->begin];
            if (r->opaque == 2)
                q += n;
            else
                p += n;
        }
    }
    return scratch;
}

}  // namespace plat
