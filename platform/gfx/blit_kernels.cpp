// The one-pixel kernels (the plain loops every vector table must match) and
// the choice of table.
#include "platform/gfx/blit_kernels.h"

#include <cstddef>
#include <cstdint>

#include "platform/gfx/blit.h"
#include "platform/gfx/blit_kernels_impl.h"

namespace plat {

namespace {

// One pixel is a vector of one lane.
struct Plain {
    static constexpr int kLanes = 1;
    // A step of one pixel never covers a partial vector, so no LoadMasked is defined here.
    static constexpr bool kMaskedLoads = false;
    using Vec = uint16_t;

    static Vec Load16(const uint16_t* p) { return *p; }
    static void Store16(uint16_t* p, Vec v) { *p = v; }
    static Vec Splat(uint16_t v) { return v; }
    static Vec Colours(const uint32_t* s) { return static_cast<uint16_t>(*s >> 16); }
    static Vec Alphas(const uint32_t* s) { return static_cast<uint16_t>(*s & 0xFF); }
    static Vec MulOpacity(Vec a, uint8_t opacity) { return MulAlpha(static_cast<uint8_t>(a), opacity); }
    static bool AllZero(Vec a) { return a == 0; }
    static bool AllFull(Vec a) { return a == 255; }
    // Stretches 0..255 to 0..256: 127 stays 127, 128 becomes 129 and 255 becomes 256, at which
    // Blend gives the source exactly.
    static Vec Weight(Vec a) { return static_cast<uint16_t>(a + (a >> 7)); }
    static Vec Blend(Vec d, Vec s, Vec w) { return BlendPixel(d, s, w); }
    // One lane doubled fills two one-lane vectors, so both outputs are the same pixel.
    static void Double(Vec v, Vec* lo, Vec* hi) { *lo = *hi = v; }
};

constexpr BlitKernels kPlain = kernels::RowKernels<Plain>::Table("scalar");

}  // namespace

const BlitKernels& ScalarKernels() { return kPlain; }

const BlitKernels& Kernels() {
    // Runs once, on the first call, and tries the widest table first. A null result means that
    // table cannot be used here, and kPlain needs no such check.
    static const BlitKernels* chosen = [] {
        if (const BlitKernels* k = Avx2Kernels()) return k;
        if (const BlitKernels* k = Sse2Kernels()) return k;
        return &kPlain;
    }();
    return *chosen;
}

#if !defined(__SSE2__)
// Lets Kernels fall through to the scalar table in builds without SSE2.
const BlitKernels* Sse2Kernels() { return nullptr; }
#endif

}  // namespace plat
