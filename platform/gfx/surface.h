#pragma once
// Software surfaces that stand in for the graphics kit's: a 16-bit surface
// (RGB565; the back buffer and plain pictures) and an RGBA surface (per-pixel
// alpha in bits 0-7, bits 8-15 zero, an RGB565 colour in bits 16-31).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

class Surface16 {
public:
    // The format code a locked surface reports; ours are always RGB565.
    static constexpr int kFormatRGB565 = 4;

    Surface16() = default;
    Surface16(int width, int height) { Resize(width, height); }

    void Resize(int width, int height) {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        pixels_.assign(static_cast<size_t>(width_) * height_, 0);
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row stride in pixels.
    int Pitch() const { return width_; }
    uint16_t* Pixels() { return pixels_.data(); }
    const uint16_t* Pixels() const { return pixels_.data(); }
    uint16_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const uint16_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    int Format() const { return kFormatRGB565; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint16_t> pixels_;
};

class SurfaceRGBA {
public:
    SurfaceRGBA() = default;
    SurfaceRGBA(int width, int height) { Resize(width, height); }

    void Resize(int width, int height) {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        pixels_.assign(static_cast<size_t>(width_) * height_, 0);
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Pitch() const { return width_; }
    uint32_t* Pixels() { return pixels_.data(); }
    const uint32_t* Pixels() const { return pixels_.data(); }
    uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }

    static constexpr uint32_t Pack(uint16_t rgb565, uint8_t alpha) {
        return static_cast<uint32_t>(rgb565) << 16 | alpha;
    }
    static constexpr uint16_t ColourOf(uint32_t pixel) { return static_cast<uint16_t>(pixel >> 16); }
    static constexpr uint8_t AlphaOf(uint32_t pixel) { return static_cast<uint8_t>(pixel & 0xFF); }
    bool Empty() const { return width_ == 0 || height_ == 0; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace plat
