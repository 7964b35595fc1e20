#pragma once
// Software surfaces that stand in for the graphics kit's: a 16-bit surface
// (RGB565; the back buffer and plain pictures) and an RGBA surface (per-pixel
// alpha in bits 0-7, bits 8-15 zero, an RGB565 colour in bits 16-31).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/alpha_runs.h"
#include "platform/gfx/blit_kernels.h"

namespace plat {

// The pixel storage both surfaces share: rows of Pixel, no padding.
template <typename Pixel>
class PixelSurface {
public:
    PixelSurface() = default;
    PixelSurface(int width, int height) { Resize(width, height); }

    void Resize(int width, int height) {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        pixels_.assign(static_cast<size_t>(width_) * height_, 0);
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row stride in pixels.
    int Pitch() const { return width_; }
    Pixel* Pixels() { return pixels_.data(); }
    const Pixel* Pixels() const { return pixels_.data(); }
    Pixel* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const Pixel* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

protected:
    // The rows themselves, for a surface that keeps its pixels another way.
    std::vector<Pixel>& Storage() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    mutable std::vector<Pixel> pixels_;
};

class Surface16 : public PixelSurface<uint16_t> {
public:
    using PixelSurface::PixelSurface;

    // The format code a locked surface reports; ours are always RGB565.
    static constexpr int kFormatRGB565 = 4;
    int Format() const { return kFormatRGB565; }
};

class SurfaceRGBA : public PixelSurface<uint32_t> {
public:
    SurfaceRGBA() = default;
    SurfaceRGBA(int width, int height) : PixelSurface(width, height) {}

    // Writing access (and any non-const access counts as writing) makes the
    // runs stale; the next blit that reads them builds them again. Readers
    // take a const surface, so drawing never pays for that.
    void Resize(int width, int height) {
        runsStale_ = true;
        compact_ = false;
        packed_.clear();
        plain_.clear();
        PixelSurface::Resize(width, height);
    }
    uint32_t* Pixels() {
        Expand();
        runsStale_ = true;
        return PixelSurface::Pixels();
    }
    uint32_t* Row(int y) {
        Expand();
        runsStale_ = true;
        return PixelSurface::Row(y);
    }
    // Reading the rows of a compacted surface brings its clear pixels back
    // (for good): readers that may meet one use At or RowSpan instead.
    const uint32_t* Pixels() const {
        Expand();
        return PixelSurface::Pixels();
    }
    const uint32_t* Row(int y) const {
        Expand();
        return PixelSurface::Row(y);
    }

    // The clear, opaque and mixed runs of each row (see AlphaRuns), built
    // when first asked for after a change.
    const AlphaRuns& Runs() const {
        if (runsStale_) {
            Expand();
            runs_.Build(PixelSurface::Pixels(), Width(), Height(), runBand_);
            runsStale_ = false;
        }
        return runs_;
    }
    // Frames side by side keep their runs per frame column (0: whole rows).
    void SetRunBandWidth(int columns) {
        if (columns != runBand_) runsStale_ = true;
        runBand_ = columns;
    }

    // Keeps only the pixels inside runs, the form the blits read: the clear
    // ones, most of a sprite sheet, take no memory. Loaded pictures are
    // compacted once their frames are known.
    void Compact();
    bool IsCompact() const { return compact_; }
    // The pixel at (x, y) inside the surface (0, clear, for one a compacted
    // surface does not keep).
    uint32_t At(int x, int y) const;
    // Columns [from, to) of row y as whole pixels, indexed by column: the row
    // itself, or for a compacted surface scratch (at least Width() long)
    // with those columns filled in.
    const uint32_t* RowSpan(int y, int from, int to, uint32_t* scratch) const;
    // A compacted surface's rows of one band, from row y on, for the kernels.
    PackedRows Packed(int band, int y) const {
        return {runs_.Data(),      runs_.Starts(band, y), packed_.data(), runs_.PackedStarts(band, y),
                plain_.data(),     runs_.PlainStarts(band, y)};
    }

    static constexpr uint32_t Pack(uint16_t rgb565, uint8_t alpha) {
        return static_cast<uint32_t>(rgb565) << 16 | alpha;
    }
    static constexpr uint16_t ColourOf(uint32_t pixel) { return static_cast<uint16_t>(pixel >> 16); }
    static constexpr uint8_t AlphaOf(uint32_t pixel) { return static_cast<uint8_t>(pixel & 0xFF); }

private:
    // Back to whole rows.
    void Expand() const;

    mutable AlphaRuns runs_;
    mutable bool runsStale_ = true;
    mutable bool compact_ = false;
    // A compacted surface's pixels, run after run: the long opaque runs' as
    // plain colours, the rest as they are.
    mutable std::vector<uint32_t> packed_;
    mutable std::vector<uint16_t> plain_;
    int runBand_ = 0;
};

}  // namespace plat
