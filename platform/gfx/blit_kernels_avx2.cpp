// The AVX2 row kernels: sixteen RGB565 pixels a step. Only these functions
// are compiled for AVX2 (the build itself targets the x86-64 baseline), and
// the table is handed out only when the CPU has it.
#include "platform/gfx/blit_kernels.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/gfx/alpha_runs.h"

// Everything defined from here on may use AVX2. The headers above come
// first, so none of their inline functions is compiled for it here and then
// shared with code that runs on any CPU.
#pragma GCC push_options
#pragma GCC target("avx2")

#include "platform/gfx/blit_kernels_impl.h"

namespace plat {

namespace {

struct Avx2 {
    static constexpr int kLanes = 16;
    using Vec = __m256i;

    static Vec Load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
    static Vec Load16(const uint16_t* p) { return Load(p); }
    static void Store16(uint16_t* p, Vec v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static Vec Splat(uint16_t v) { return _mm256_set1_epi16(static_cast<short>(v)); }

    // The pack works within 128-bit halves; the permute puts the sixteen
    // pixels back in order.
    static Vec Pack(Vec lo, Vec hi) { return _mm256_permute4x64_epi64(_mm256_packs_epi32(lo, hi), 0xD8); }
    // Arithmetic shifts keep the colours inside the signed range that the
    // pack saturates to.
    static Vec Colours(const uint32_t* s) {
        return Pack(_mm256_srai_epi32(Load(s), 16), _mm256_srai_epi32(Load(s + 8), 16));
    }
    static Vec Alphas(const uint32_t* s) {
        const Vec lowByte = _mm256_set1_epi32(0xFF);
        return Pack(_mm256_and_si256(Load(s), lowByte), _mm256_and_si256(Load(s + 8), lowByte));
    }
    static constexpr bool kMaskedLoads = true;
    static void LoadMasked(const uint32_t* s, int from, int to, Vec* colours, Vec* alphas) {
        const Vec lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        auto inside = [&](int first) {
            const Vec i = _mm256_add_epi32(lane, _mm256_set1_epi32(first));
            return _mm256_and_si256(_mm256_cmpgt_epi32(i, _mm256_set1_epi32(from - 1)),
                                    _mm256_cmpgt_epi32(_mm256_set1_epi32(to), i));
        };
        // Lanes outside [from, to) are never read, wherever s points for them.
        const auto base = reinterpret_cast<uintptr_t>(s);
        const Vec p0 = _mm256_maskload_epi32(reinterpret_cast<const int*>(base), inside(0));
        const Vec p1 = _mm256_maskload_epi32(reinterpret_cast<const int*>(base + 32), inside(8));
        *colours = Pack(_mm256_srai_epi32(p0, 16), _mm256_srai_epi32(p1, 16));
        const Vec lowByte = _mm256_set1_epi32(0xFF);
        *alphas = Pack(_mm256_and_si256(p0, lowByte), _mm256_and_si256(p1, lowByte));
    }
    static Vec MulOpacity(Vec a, uint8_t opacity) {
        Vec t = _mm256_add_epi16(_mm256_mullo_epi16(a, _mm256_set1_epi16(opacity)), _mm256_set1_epi16(128));
        return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
    }
    static bool AllZero(Vec a) { return _mm256_testz_si256(a, a) != 0; }
    static bool AllFull(Vec a) { return _mm256_movemask_epi8(_mm256_cmpeq_epi16(a, _mm256_set1_epi16(255))) == -1; }
    static Vec Weight(Vec a) { return _mm256_add_epi16(a, _mm256_srli_epi16(a, 7)); }
    // The unpacks work within 128-bit halves; the permutes put the pixels in order.
    static void Double(Vec v, Vec* lo, Vec* hi) {
        const Vec a = _mm256_unpacklo_epi16(v, v), b = _mm256_unpackhi_epi16(v, v);
        *lo = _mm256_permute2x128_si256(a, b, 0x20);
        *hi = _mm256_permute2x128_si256(a, b, 0x31);
    }

    static Vec Mix(Vec d, Vec s, Vec w) {
        Vec diff = _mm256_sub_epi16(s, d);
        return _mm256_add_epi16(
            d, _mm256_srai_epi16(_mm256_add_epi16(_mm256_mullo_epi16(diff, w), _mm256_set1_epi16(128)), 8));
    }
    static Vec Blend(Vec d, Vec s, Vec w) {
        const Vec m6 = _mm256_set1_epi16(0x3F), m5 = _mm256_set1_epi16(0x1F);
        Vec r = Mix(_mm256_srli_epi16(d, 11), _mm256_srli_epi16(s, 11), w);
        Vec g = Mix(_mm256_and_si256(_mm256_srli_epi16(d, 5), m6), _mm256_and_si256(_mm256_srli_epi16(s, 5), m6), w);
        Vec b = Mix(_mm256_and_si256(d, m5), _mm256_and_si256(s, m5), w);
        return _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(r, 11), _mm256_slli_epi16(g, 5)), b);
    }
};

constexpr BlitKernels kAvx2 = kernels::RowKernels<Avx2>::Table("avx2");

}  // namespace

}  // namespace plat

#pragma GCC pop_options

namespace plat {

const BlitKernels* Avx2Kernels() {
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return available ? &kAvx2 : nullptr;
}

}  // namespace plat

#else

namespace plat {
const BlitKernels* Avx2Kernels() { return nullptr; }
}  // namespace plat

#endif
