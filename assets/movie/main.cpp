// Writes the splash movie "rua_flash.ogv" into the assets folder given on the
// command line: the studio card of the first splash picture animating in,
// then held, at the picture's full 800 x 600.
#include <cairo.h>

#include <cstdio>
#include <string>

#include "assets/images/painters.h"
#include "assets/movie/movie_writer.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kFramesPerSecond = 30;
// Three seconds of animation, then one of the finished card.
constexpr int kAnimationFrames = 90;
constexpr int kHoldFrames = 30;
// The stream's serial number: fixed, so every build writes the same bytes.
constexpr uint32_t kSerial = 0x52554131;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
        return 2;
    }
    const std::string path = std::string(argv[1]) + "/rua_flash.ogv";
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    asset_movie::MovieFormat format;
    format.width = kWidth;
    format.height = kHeight;
    format.fpsNumerator = kFramesPerSecond;
    format.fpsDenominator = 1;
    format.quality = 40;
    format.serial = kSerial;
    // The held frames repeat the last animated one.
    auto paint = [&](int frame, uint8_t* rgb) {
        if (frame <= kAnimationFrames) {
            cairo_t* cr = cairo_create(surface);
            const double t = frame >= kAnimationFrames - 1 ? 1.0 : double(frame) / (kAnimationFrames - 1);
            art::PaintStudioCardFrame(cr, kWidth, kHeight, t);
            cairo_destroy(cr);
            cairo_surface_flush(surface);
        }
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < kHeight; ++y) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < kWidth; ++x) {
                uint8_t* out = rgb + (static_cast<size_t>(y) * kWidth + x) * 3;
                out[0] = static_cast<uint8_t>(row[x] >> 16);
                out[1] = static_cast<uint8_t>(row[x] >> 8);
                out[2] = static_cast<uint8_t>(row[x]);
            }
        }
        return true;
    };
    std::string error;
    const bool ok = asset_movie::WriteTheoraMovie(path, format, kAnimationFrames + kHoldFrames, paint, &error);
    cairo_surface_destroy(surface);
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    std::printf("splash movie written to %s\n", path.c_str());
    return 0;
}
