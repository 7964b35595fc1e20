#pragma once
// Software surfaces that stand in for the graphics kit's: a 16-bit surface
// (RGB565; the back buffer and plain pictures) and an RGBA surface (per-pixel
// alpha in bits 0-7, bits 8-15 zero, an RGB565 colour in bits 16-31).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/alpha_runs.h"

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

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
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
        PixelSurface::Resize(width, height);
    }
    using PixelSurface::Pixels;
    using PixelSurface::Row;
    uint32_t* Pixels() {
        runsStale_ = true;
        return PixelSurface::Pixels();
    }
    uint32_t* Row(int y) {
        runsStale_ = true;
        return PixelSurface::Row(y);
    }
    // The clear, opaque and mixed runs of each row (see AlphaRuns), built
    // when first asked for after a change.
    const AlphaRuns& Runs() const {
        if (runsStale_) {
            runs_.Build(Pixels(), Width(), Height(), runBand_);
            runsStale_ = false;
        }
        return runs_;
    }
    // Frames side by side keep their runs per frame column (0: whole rows).
    void SetRunBandWidth(int columns) {
        if (columns != runBand_) runsStale_ = true;
        runBand_ = columns;
    }

    static constexpr uint32_t Pack(uint16_t rgb565, uint8_t alpha) {
        return static_cast<uint32_t>(rgb565) << 16 | alpha;
    }
    static constexpr uint16_t ColourOf(uint32_t pixel) { return static_cast<uint16_t>(pixel >> 16); }
    static constexpr uint8_t AlphaOf(uint32_t pixel) { return static_cast<uint8_t>(pixel & 0xFF); }

private:
    mutable AlphaRuns runs_;
    mutable bool runsStale_ = true;
    int runBand_ = 0;
};

}  // namespace plat
