#pragma once
// Software surfaces that stand in for the graphics kit's: a 16-bit surface
// (RGB565; the back buffer and plain pictures) and an RGBA surface (per-pixel
// alpha in bits 0-7, bits 8-15 zero, an RGB565 colour in bits 16-31).
#include <cstddef>
#include <cstdint>
#include <vector>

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
    using PixelSurface::PixelSurface;

    static constexpr uint32_t Pack(uint16_t rgb565, uint8_t alpha) {
        return static_cast<uint32_t>(rgb565) << 16 | alpha;
    }
    static constexpr uint16_t ColourOf(uint32_t pixel) { return static_cast<uint16_t>(pixel >> 16); }
    static constexpr uint8_t AlphaOf(uint32_t pixel) { return static_cast<uint8_t>(pixel & 0xFF); }
};

}  // namespace plat
