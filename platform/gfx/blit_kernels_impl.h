#pragma once
// The vector row kernels, written once over a vector type V of V::kLanes
// RGB565 pixels; each instruction set's file instantiates them with its own
// V and fills its kernel table. Only templates live here, so a file compiled
// for a wider instruction set never lends its code to another.
//
// V provides: Vec; Load16 (kLanes uint16_t), Store16; Splat (one uint16_t in
// every lane); Colours and Alphas (of kLanes RGBA pixels, as 16-bit lanes);
// MulOpacity (alpha x opacity / 255, rounded); AllZero and AllFull (every lane
// 0 or 255); Weight (a + (a >> 7)); Blend (s over d by per-lane weights);
// Double (each lane twice, in order, over two vectors); kMaskedLoads, and if
// so LoadMasked (the colours and alphas of lanes [from, to) of kLanes RGBA
// pixels, without touching the others, which read as clear).
#include <cstdint>
#include <cstring>

#include "platform/gfx/alpha_runs.h"
#include "platform/gfx/blit_kernels.h"

namespace plat::kernels {

template <class V>
struct RowKernels {
    static constexpr int N = V::kLanes;
    using Vec = typename V::Vec;

    // Runs step(d, s), which gives the N results for dst[0, N) from dst as
    // it stands, over a row of n pixels. The last N are worked out first,
    // from the row as it was, and stored last, so the step before them may
    // overlap them: no pixel-by-pixel tail. Rows shorter than N take the
    // step on a padded copy, of which only n pixels go back; the padding of
    // the source is zero, which for RGBA sources is clear.
    template <class Src, class Step>
    static void EachStep(uint16_t* dst, const Src* src, int n, Step step) {
        if (n < N) {
            if (n <= 0) return;
            uint16_t d[N];
            Src s[N] = {};
            std::memcpy(d, dst, static_cast<size_t>(n) * sizeof(uint16_t));
            std::memcpy(s, src, static_cast<size_t>(n) * sizeof(Src));
            V::Store16(d, step(d, s));
            std::memcpy(dst, d, static_cast<size_t>(n) * sizeof(uint16_t));
            return;
        }
        const int last = n - N;
        const Vec tail = step(dst + last, src + last);
        for (int i = 0; i < last; i += N) V::Store16(dst + i, step(dst + i, src + i));
        V::Store16(dst + last, tail);
    }

    static Vec ConstantWeight(uint8_t opacity) {
        return V::Splat(static_cast<uint16_t>(opacity + (opacity >> 7)));
    }

    static void BlendRow(uint16_t* dst, const uint16_t* src, int n, uint8_t opacity) {
        const Vec w = ConstantWeight(opacity);
        EachStep(dst, src, n, [&](const uint16_t* d, const uint16_t* s) {
            return V::Blend(V::Load16(d), V::Load16(s), w);
        });
    }

    // N RGBA pixels over dst[0, N) by their alpha times the opacity.
    static Vec AlphaStep(const uint16_t* dst, const uint32_t* src, uint8_t opacity) {
        return AlphaOver(V::Load16(dst), V::Colours(src), V::Alphas(src), opacity);
    }
    static Vec AlphaOver(Vec d, Vec colour, Vec a, uint8_t opacity) {
        if (opacity != 255) a = V::MulOpacity(a, opacity);
        if (V::AllZero(a)) return d;
        if (V::AllFull(a)) return colour;
        return V::Blend(d, colour, V::Weight(a));
    }

    static void BlendRowAlpha(uint16_t* dst, const uint32_t* src, int n, uint8_t opacity) {
        EachStep(dst, src, n, [&](const uint16_t* d, const uint32_t* s) { return AlphaStep(d, s, opacity); });
    }

    static void CopyRowOpaque(uint16_t* dst, const uint32_t* src, int n) {
        EachStep(dst, src, n, [&](const uint16_t*, const uint32_t* s) { return V::Colours(s); });
    }

    static void BlendRowOpaque(uint16_t* dst, const uint32_t* src, int n, uint8_t opacity) {
        const Vec w = ConstantWeight(opacity);
        EachStep(dst, src, n, [&](const uint16_t* d, const uint32_t* s) {
            return V::Blend(V::Load16(d), V::Colours(s), w);
        });
    }

    static void FillRow(uint16_t* dst, int n, uint16_t colour, uint8_t opacity) {
        const Vec c = V::Splat(colour);
        if (opacity == 255) {
            EachStep(dst, dst, n, [&](const uint16_t*, const uint16_t*) { return c; });
            return;
        }
        const Vec w = ConstantWeight(opacity);
        EachStep(dst, dst, n, [&](const uint16_t* d, const uint16_t*) { return V::Blend(V::Load16(d), c, w); });
    }

    // Pure in its source, so the last step may overlap the one before it.
    static void DoubleRow(uint16_t* dst, const uint16_t* src, int n) {
        if (n < N) {
            for (int i = 0; i < n; ++i) dst[2 * i] = dst[2 * i + 1] = src[i];
            return;
        }
        auto step = [&](int i) {
            Vec lo, hi;
            V::Double(V::Load16(src + i), &lo, &hi);
            V::Store16(dst + 2 * i, lo);
            V::Store16(dst + 2 * i + N, hi);
        };
        for (int i = 0; i + N < n; i += N) step(i);
        step(n - N);
    }

    static void BlendRuns(uint16_t* dst, const uint32_t* srcRow, const AlphaRun* run, const AlphaRun* last, int lo,
                          int hi, uint8_t opacity) {
        static_assert(AlphaRuns::kShortestGap >= N && AlphaRuns::kShortestOpaque >= N);
        int before = lo;  // where the previous run handled here ended
        while (run != last && run->end <= lo) ++run;
        for (; run != last && run->begin < hi; ++run) {
            const int b = run->begin > lo ? run->begin : lo, e = run->end < hi ? run->end : hi, n = e - b;
            uint16_t* d = dst + (b - lo);
            if (run->opaque) {
                if (opacity == 255)
                    CopyRowOpaque(d, srcRow + b, n);
                else
                    BlendRowOpaque(d, srcRow + b, n, opacity);
            } else if (n >= N) {
                BlendRowAlpha(d, srcRow + b, n, opacity);
            } else if (b + N <= hi && (opacity == 255 || run + 1 == last || run[1].begin >= b + N)) {
                // A short mixed run takes N pixels in one step. The extra ones
                // are clear (left as they are) or, at full opacity, the start
                // of an opaque run (copied, as that run copies them): no mixed
                // run lies within N columns of another.
                V::Store16(d, AlphaStep(d, srcRow + b, opacity));
            } else if (e - N >= lo && (opacity == 255 || e - N >= before)) {
                V::Store16(d + n - N, AlphaStep(d + n - N, srcRow + e - N, opacity));
            } else {
                BlendRowAlpha(d, srcRow + b, n, opacity);
            }
            before = e;
        }
    }

    static void BlendRunRows(uint16_t* dst, ptrdiff_t dstPitch, const uint32_t* src, ptrdiff_t srcPitch,
                             const AlphaRun* runs, const uint32_t* starts, int rows, int lo, int hi, uint8_t opacity) {
        for (int r = 0; r < rows; ++r, dst += dstPitch, src += srcPitch)
            BlendRuns(dst, src, runs + starts[r], runs + starts[r + 1], lo, hi, opacity);
    }

    // A mixed run of a compacted picture: its pixels lie run after run, not
    // beside their neighbours in the row, so a run shorter than a step reads
    // only its own pixels, by masked loads where the CPU has them; the step's
    // other lanes are clear and leave dst as it is. row and width bound the
    // destination the step may cover.
    static void BlendShortOrNot(uint16_t* d, const uint32_t* px, int n, uint16_t* row, int width, uint8_t opacity) {
        if constexpr (V::kMaskedLoads) {
            if (n < N) {
                Vec colour, a;
                if (d + N <= row + width) {
                    V::LoadMasked(px, 0, n, &colour, &a);
                    V::Store16(d, AlphaOver(V::Load16(d), colour, a, opacity));
                    return;
                }
                if (d + n - N >= row) {
                    V::LoadMasked(px + n - N, N - n, N, &colour, &a);
                    V::Store16(d + n - N, AlphaOver(V::Load16(d + n - N), colour, a, opacity));
                    return;
                }
            }
        }
        BlendRowAlpha(d, px, n, opacity);
    }

    // The pixels of a compacted picture lie run after run, not beside their
    // neighbours in the row.
    static void BlendPackedRows(uint16_t* dst, ptrdiff_t dstPitch, const PackedRows& src, int rows, int lo, int hi,
                                uint8_t opacity) {
        for (int r = 0; r < rows; ++r, dst += dstPitch) {
            const uint32_t* p = src.packed + src.packedStarts[r];
            const uint16_t* q = src.plain + src.plainStarts[r];
            const AlphaRun* last = src.runs + src.starts[r + 1];
            for (const AlphaRun* run = src.runs + src.starts[r]; run != last && run->begin < hi; ++run) {
                const int n = run->end - run->begin;
                if (run->end > lo) {
                    const int b = run->begin > lo ? run->begin : lo, e = run->end < hi ? run->end : hi;
                    const int skip = b - run->begin;
                    uint16_t* d = dst + (b - lo);
                    if (run->opaque == 2) {
                        if (opacity == 255)
                            std::memcpy(d, q + skip, static_cast<size_t>(e - b) * sizeof(uint16_t));
                        else
                            BlendRow(d, q + skip, e - b, opacity);
                    } else if (run->opaque) {
                        if (opacity == 255)
                            CopyRowOpaque(d, p + skip, e - b);
                        else
                            BlendRowOpaque(d, p + skip, e - b, opacity);
                    } else {
                        BlendShortOrNot(d, p + skip, e - b, d - (b - lo), hi - lo, opacity);
                    }
                }
                if (run->opaque == 2)
                    q += n;
                else
                    p += n;
            }
        }
    }

    static constexpr BlitKernels Table(const char* name) {
        return {name,      BlendRow,  BlendRowAlpha, CopyRowOpaque, BlendRowOpaque,
                FillRow,   DoubleRow, BlendRuns,     BlendRunRows,  BlendPackedRows};
    }
};

}  // namespace plat::kernels
