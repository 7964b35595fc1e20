// The SSE2 row kernels: eight RGB565 pixels a step.
#include "platform/gfx/blit_kernels.h"

#if defined(__SSE2__)
#include <emmintrin.h>

#include "platform/gfx/blit_kernels_impl.h"

namespace plat {

namespace {

struct Sse2 {
    static constexpr int kLanes = 8;
    static constexpr bool kMaskedLoads = false;
    using Vec = __m128i;

    // The unaligned load and store let EachStep begin a step at an arbitrary pixel, as its
    // overlapping tail needs.
    static Vec Load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
    static Vec Load16(const uint16_t* p) { return Load(p); }
    static void Store16(uint16_t* p, Vec v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    static Vec Splat(uint16_t v) { return _mm_set1_epi16(static_cast<short>(v)); }

    // Arithmetic shifts keep the colours inside the signed range that the
    // pack saturates to.
    static Vec Colours(const uint32_t* s) {
        return _mm_packs_epi32(_mm_srai_epi32(Load(s), 16), _mm_srai_epi32(Load(s + 4), 16));
    }
    static Vec Alphas(const uint32_t* s) {
        // Values of at most 255 pass the signed pack unchanged.
        const Vec lowByte = _mm_set1_epi32(0xFF);
        return _mm_packs_epi32(_mm_and_si128(Load(s), lowByte), _mm_and_si128(Load(s + 4), lowByte));
    }
    // Adding t >> 8 before the last shift turns a division by 256 into a rounded one by 255. The
    // largest sum, 255 * 255 + 128 = 65153, still fits an unsigned lane: adding 254 gives 65407,
    // and the shift gives 255.
    static Vec MulOpacity(Vec a, uint8_t opacity) {
        Vec t = _mm_add_epi16(_mm_mullo_epi16(a, _mm_set1_epi16(opacity)), _mm_set1_epi16(128));
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    }
    static bool AllZero(Vec a) { return _mm_movemask_epi8(_mm_cmpeq_epi16(a, _mm_setzero_si128())) == 0xFFFF; }
    static bool AllFull(Vec a) { return _mm_movemask_epi8(_mm_cmpeq_epi16(a, _mm_set1_epi16(255))) == 0xFFFF; }
    // Stretches 0..255 to 0..256, so that Mix can divide by shifting: 127 stays 127, 128 becomes
    // 129 and 255 becomes 256.
    static Vec Weight(Vec a) { return _mm_add_epi16(a, _mm_srli_epi16(a, 7)); }
    static void Double(Vec v, Vec* lo, Vec* hi) {
        *lo = _mm_unpacklo_epi16(v, v);
        *hi = _mm_unpackhi_epi16(v, v);
    }

    // Fields have at most 6 bits, so diff * w + 128 stays within 63 * 256 + 128 = 16256 and fits a
    // signed lane. The shift must be arithmetic because diff may be negative. With d = 10, s = 20
    // and w = 128, 1408 >> 8 is 5 and the result 15; w = 256 gives exactly s.
    static Vec Mix(Vec d, Vec s, Vec w) {
        Vec diff = _mm_sub_epi16(s, d);
        return _mm_add_epi16(d, _mm_srai_epi16(_mm_add_epi16(_mm_mullo_epi16(diff, w), _mm_set1_epi16(128)), 8));
    }
    static Vec Blend(Vec d, Vec s, Vec w) {
        const Vec m6 = _mm_set1_epi16(0x3F), m5 = _mm_set1_epi16(0x1F);
        Vec r = Mix(_mm_srli_epi16(d, 11), _mm_srli_epi16(s, 11), w);
        // Each mixed field lies between its two inputs, so it cannot spill into its neighbour when
        // the three are joined again.
        Vec g = Mix(_mm_and_si128(_mm_srli_epi16(d, 5), m6), _mm_and_si128(_mm_srli_epi16(s, 5), m6), w);
        Vec b = Mix(_mm_and_si128(d, m5), _mm_and_si128(s, m5), w);
        return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b);
    }
};

constexpr BlitKernels kSse2 = kernels::RowKernels<Sse2>::Table("sse2");

}  // namespace

const BlitKernels* Sse2Kernels() { return &kSse2; }

}  // namespace plat

#endif
