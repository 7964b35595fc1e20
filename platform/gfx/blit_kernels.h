#pragma once
// The row kernels under every blit, in one table per instruction set: one
// pixel at a time (the plain loops), SSE2 (the x86-64 baseline) and AVX2
// (chosen at run time when the CPU has it). Every table gives exactly the
// pixels of BlendPixel; only the speed differs. n <= 0 does nothing.
#include <cstddef>
#include <cstdint>

namespace plat {

struct AlphaRun;

// A compacted picture's rows (see AlphaRuns::Pack), from one band's first
// row on: row r's runs are runs + starts[r] up to runs + starts[r + 1], its
// pixels start at packed + packedStarts[r] and (for runs marked 2) at plain +
// plainStarts[r], run after run.
struct PackedRows {
    const AlphaRun* runs;
    const uint32_t* starts;
    const uint32_t* packed;
    const uint32_t* packedStarts;
    const uint16_t* plain;
    const uint32_t* plainStarts;
};

struct BlitKernels {
    const char* name;
    // 16-bit source over dst at one opacity.
    void (*blendRow)(uint16_t* dst, const uint16_t* src, int n, uint8_t opacity);
    // RGBA source over dst by each pixel's alpha times the opacity.
    void (*blendRowAlpha)(uint16_t* dst, const uint32_t* src, int n, uint8_t opacity);
    // RGBA pixels known to be opaque: their colours copied...
    void (*copyRowOpaque)(uint16_t* dst, const uint32_t* src, int n);
    // ... or blended at one opacity (their alpha 255 times it is the opacity).
    void (*blendRowOpaque)(uint16_t* dst, const uint32_t* src, int n, uint8_t opacity);
    // One colour over dst at one opacity.
    void (*fillRow)(uint16_t* dst, int n, uint16_t colour, uint8_t opacity);
    // Each of n source pixels twice: dst[2i] = dst[2i + 1] = src[i].
    void (*doubleRow)(uint16_t* dst, const uint16_t* src, int n);
    // Columns [lo, hi) of an RGBA row by its runs (those of one band, in
    // order): clear columns skipped, opaque runs copied (or blended at the
    // opacity), mixed runs blended pixel by pixel. dst holds column lo.
    void (*blendRuns)(uint16_t* dst, const uint32_t* srcRow, const AlphaRun* run, const AlphaRun* last, int lo,
                      int hi, uint8_t opacity);
    // blendRuns down rows rows of one band: row r of dst and src lies r
    // pitches (in pixels) on, its runs are runs + starts[r] to runs + starts[r + 1].
    void (*blendRunRows)(uint16_t* dst, ptrdiff_t dstPitch, const uint32_t* src, ptrdiff_t srcPitch,
                         const AlphaRun* runs, const uint32_t* starts, int rows, int lo, int hi, uint8_t opacity);
    // The same from a compacted picture.
    void (*blendPackedRows)(uint16_t* dst, ptrdiff_t dstPitch, const PackedRows& src, int rows, int lo, int hi,
                            uint8_t opacity);
};

const BlitKernels& ScalarKernels();
// Null where the build has no such kernels (or, for AVX2, the CPU lacks it).
const BlitKernels* Sse2Kernels();
const BlitKernels* Avx2Kernels();
// The widest table this CPU runs, chosen on first use.
const BlitKernels& Kernels();

}  // namespace plat
