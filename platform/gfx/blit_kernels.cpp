#include "platform/gfx/blit_kernels.h"

#include <algorithm>

#include "platform/gfx/alpha_runs.h"
#include "platform/gfx/blit.h"
#include "platform/gfx/surface.h"

namespace plat {

namespace {

void BlendRowScalar(uint16_t* dst, const uint16_t* src, int n, uint8_t opacity) {
    const uint32_t w = BlendWeight(opacity);
    for (int i = 0; i < n; ++i) dst[i] = BlendPixel(dst[i], src[i], w);
}

void BlendRowAlphaScalar(uint16_t* dst, const uint32_t* src, int n, uint8_t opacity) {
    for (int i = 0; i < n; ++i) {
        uint8_t a = SurfaceRGBA::AlphaOf(src[i]);
        if (opacity != 255) a = MulAlpha(a, opacity);
        if (a != 0) dst[i] = BlendPixel(dst[i], SurfaceRGBA::ColourOf(src[i]), BlendWeight(a));
    }
}

void CopyRowOpaqueScalar(uint16_t* dst, const uint32_t* src, int n) {
    for (int i = 0; i < n; ++i) dst[i] = SurfaceRGBA::ColourOf(src[i]);
}

void BlendRowOpaqueScalar(uint16_t* dst, const uint32_t* src, int n, uint8_t opacity) {
    const uint32_t w = BlendWeight(opacity);
    for (int i = 0; i < n; ++i) dst[i] = BlendPixel(dst[i], SurfaceRGBA::ColourOf(src[i]), w);
}

void FillRowScalar(uint16_t* dst, int n, uint16_t colour, uint8_t opacity) {
    if (opacity == 255) {
        std::fill(dst, dst + std::max(n, 0), colour);
        return;
    }
    const uint32_t w = BlendWeight(opacity);
    for (int i = 0; i < n; ++i) dst[i] = BlendPixel(dst[i], colour, w);
}

void DoubleRowScalar(uint16_t* dst, const uint16_t* src, int n) {
    for (int i = 0; i < n; ++i) dst[2 * i] = dst[2 * i + 1] = src[i];
}

void BlendRunsScalar(uint16_t* dst, const uint32_t* srcRow, const AlphaRun* run, const AlphaRun* last, int lo, int hi,
                     uint8_t opacity) {
    for (; run != last && run->begin < hi; ++run) {
        if (run->end <= lo) continue;
        const int b = std::max<int>(run->begin, lo), e = std::min<int>(run->end, hi);
        if (!run->opaque)
            BlendRowAlphaScalar(dst + (b - lo), srcRow + b, e - b, opacity);
        else if (opacity == 255)
            CopyRowOpaqueScalar(dst + (b - lo), srcRow + b, e - b);
        else
            BlendRowOpaqueScalar(dst + (b - lo), srcRow + b, e - b, opacity);
    }
}

void BlendRunRowsScalar(uint16_t* dst, ptrdiff_t dstPitch, const uint32_t* src, ptrdiff_t srcPitch,
                        const AlphaRun* runs, const uint32_t* starts, int rows, int lo, int hi, uint8_t opacity) {
    for (int r = 0; r < rows; ++r, dst += dstPitch, src += srcPitch)
        BlendRunsScalar(dst, src, runs + starts[r], runs + starts[r + 1], lo, hi, opacity);
}

constexpr BlitKernels kScalar = {"scalar",           BlendRowScalar,       BlendRowAlphaScalar,
                                 CopyRowOpaqueScalar, BlendRowOpaqueScalar, FillRowScalar,
                                 DoubleRowScalar,     BlendRunsScalar,      BlendRunRowsScalar};

}  // namespace

const BlitKernels& ScalarKernels() { return kScalar; }

const BlitKernels& Kernels() {
    static const BlitKernels* chosen = [] {
        if (const BlitKernels* k = Avx2Kernels()) return k;
        if (const BlitKernels* k = Sse2Kernels()) return k;
        return &kScalar;
    }();
    return *chosen;
}

#if !defined(__SSE2__)
const BlitKernels* Sse2Kernels() { return nullptr; }
#endif

}  // namespace plat
