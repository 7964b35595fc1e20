// Our blitters against SDL2's software blitter on the same work, side by side,
// with memcpy of the same bytes as the limit:
//   - an opaque 800 x 600 RGB565 copy;
//   - a 64 x 64 sprite with per-pixel alpha onto an RGB565 frame (SDL2 needs an
//     ARGB8888 source for per-pixel alpha; ours is the kit's RGBA surface);
//   - the same sprite at an overall opacity of 0.5;
//   - a 2x stretch: 400 x 300 to 800 x 600 opaque, and the sprite to 128 x 128
//     with its alpha.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/gfx/blit.h"
#include "platform/gfx/surface.h"

namespace {

// Times our blitters and SDL2's on equal work, with plain memcpy as the floor for two of the
// cases. Pattern565 and SpritePixel define the test picture once, and the helpers below them write
// it into our surfaces and into SDL's, so both sides draw the same image. Each benchmark builds
// its surfaces before the timed loop, blits inside it, and then reports bytes or pixels per
// second. The SDL helpers hand over surfaces that the caller must free, after the loop.
constexpr int kW = 800, kH = 600;
constexpr int kSprite = 64;

// Straight, not premultiplied, colour at 8 bits a channel: the common source from which both
// sprite formats are packed.
struct Rgba8 {
    uint8_t r, g, b, a;
};

// A round sprite with an anti-aliased rim, transparent corners and a shaded
// body: the mix of clear, opaque and blended pixels that game sprites have.
Rgba8 SpritePixel(int x, int y) {
    // The centre is 31.5 because 64 pixels run from 0 to 63, which keeps the disc symmetric.
    double dx = x - 31.5, dy = y - 31.5, d = std::sqrt(dx * dx + dy * dy);
    // Opaque up to 27 pixels from the centre, clear from 31 outwards, a linear ramp between. At
    // (60, 31) the distance is about 28.5, so a is about 0.624 and the stored alpha 159.
    double a = std::clamp((31.0 - d) / 4.0, 0.0, 1.0);
    // Over 0..63 red stays in 120..246, green in 60..249 and blue in 106..200, so no cast wraps.
    return {static_cast<uint8_t>(120 + x * 2), static_cast<uint8_t>(60 + y * 3), static_cast<uint8_t>(200 - x - y / 2),
            static_cast<uint8_t>(a * 255.0 + 0.5)};
}

// The cast keeps the low 16 bits: the last pixel of a full frame, (799, 599), gives 90062 and is
// stored as 24526.
uint16_t Pattern565(int x, int y) { return static_cast<uint16_t>(x * 37 + y * 101); }

void Fill565(plat::Surface16& s) {
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) s.Row(y)[x] = Pattern565(x, y);
}

SDL_Surface* Sdl565(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 16, SDL_PIXELFORMAT_RGB565);
    for (int y = 0; y < h; ++y) {
        // The pitch counts bytes and may include padding, so the row is found on a byte pointer
        // before the cast to pixels.
        auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = Pattern565(x, y);
    }
    return s;
}

plat::SurfaceRGBA OurSprite() {
    plat::SurfaceRGBA s(kSprite, kSprite);
    for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) {
            Rgba8 p = SpritePixel(x, y);
            // The colour is reduced to RGB565 here, before any timing, while alpha keeps its 8
            // bits.
            s.Row(y)[x] = plat::SurfaceRGBA::Pack(plat::Rgb565(p.r, p.g, p.b), p.a);
        }
    return s;
}

SDL_Surface* SdlSprite() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSprite, kSprite, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kSprite; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSprite; ++x) {
            Rgba8 p = SpritePixel(x, y);
            // Alpha is widened before the shift: a uint8_t promotes to int, and 255 << 24 does not
            // fit in one. Pixel (31, 31) becomes 0xFFB6999A.
            row[x] = static_cast<uint32_t>(p.a) << 24 | p.r << 16 | p.g << 8 | p.b;
        }
    }
    // Without blend mode SDL would copy the colours and ignore the alpha.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    return s;
}

// ---- opaque 800 x 600 copy ----

void BM_Opaque800x600_Ours(benchmark::State& state) {
    plat::Surface16 src(kW, kH), dst(kW, kH);
    Fill565(src);
    for (auto _ : state) {
        plat::Blit(dst, 0, 0, src, {0, 0, kW, kH});
        // These two calls make the compiler treat the pixels as read, so it can't drop the blit as
        // dead work.
        benchmark::DoNotOptimize(dst.Pixels());
        benchmark::ClobberMemory();
    }
    // Counts destination bytes, 800 * 600 * 2 = 960,000 a pass.
    state.SetBytesProcessed(state.iterations() * kW * kH * 2);
}

void BM_Opaque800x600_SDL(benchmark::State& state) {
    SDL_Surface* src = Sdl565(kW, kH);
    SDL_Surface* dst = Sdl565(kW, kH);
    for (auto _ : state) {
        SDL_BlitSurface(src, nullptr, dst, nullptr);
        benchmark::DoNotOptimize(dst->pixels);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kW * kH * 2);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

void BM_Opaque800x600_Memcpy(benchmark::State& state) {
    std::vector<uint16_t> src(kW * kH, 1), dst(kW * kH);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * 2);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kW * kH * 2);
}

// ---- 64 x 64 sprite, per-pixel alpha, at full and at half opacity ----

void SpriteOurs(benchmark::State& state, uint8_t opacity) {
    plat::Surface16 dst(kW, kH);
    Fill565(dst);
    plat::SurfaceRGBA sprite = OurSprite();
    for (auto _ : state) {
        // The sprite covers 300..363 by 200..263, well inside the frame, so clipping cuts nothing
        // off.
        plat::BlitAlpha(dst, 300, 200, sprite, {0, 0, kSprite, kSprite}, opacity);
        benchmark::DoNotOptimize(dst.Pixels());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSprite * kSprite);
}

void SpriteSdl(benchmark::State& state, uint8_t opacity) {
    SDL_Surface* dst = Sdl565(kW, kH);
    SDL_Surface* sprite = SdlSprite();
    // SDL multiplies this with each pixel's own alpha; it stays set on the surface, so once before
    // the loop is enough.
    SDL_SetSurfaceAlphaMod(sprite, opacity);
    for (auto _ : state) {
        // SDL writes the clipped rectangle back into its argument, hence a fresh one each pass.
        SDL_Rect at{300, 200, kSprite, kSprite};
        SDL_BlitSurface(sprite, nullptr, dst, &at);
        benchmark::DoNotOptimize(dst->pixels);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSprite * kSprite);
    SDL_FreeSurface(sprite);
    SDL_FreeSurface(dst);
}

void BM_SpriteAlpha64_Ours(benchmark::State& state) { SpriteOurs(state, 255); }
void BM_SpriteAlpha64_SDL(benchmark::State& state) { SpriteSdl(state, 255); }
// 128 of 255 is about 0.502, the nearest step above one half.
void BM_SpriteAlpha64Opacity50_Ours(benchmark::State& state) { SpriteOurs(state, 128); }
void BM_SpriteAlpha64Opacity50_SDL(benchmark::State& state) { SpriteSdl(state, 128); }

void BM_Sprite64_Memcpy(benchmark::State& state) {
    std::vector<uint16_t> src(kSprite * kSprite, 1), dst(kW * kH);
    for (auto _ : state) {
        // Copies 128 bytes a row, since the frame's rows lie 800 pixels apart; row 0 starts at
        // element 160,300.
        for (int y = 0; y < kSprite; ++y) std::memcpy(&dst[(200 + y) * kW + 300], &src[y * kSprite], kSprite * 2);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSprite * kSprite);
}

// ---- 2x stretch ----

void BM_Stretch2x400x300_Ours(benchmark::State& state) {
    plat::Surface16 src(kW / 2, kH / 2), dst(kW, kH);
    Fill565(src);
    for (auto _ : state) {
        plat::StretchBlit(dst, {0, 0, kW, kH}, src, {0, 0, kW / 2, kH / 2});
        benchmark::DoNotOptimize(dst.Pixels());
        benchmark::ClobberMemory();
    }
    // Measured by the destination's 960,000 bytes, not the 240,000 read from the source, which
    // keeps it comparable with the opaque copy.
    state.SetBytesProcessed(state.iterations() * kW * kH * 2);
}

void BM_Stretch2x400x300_SDL(benchmark::State& state) {
    SDL_Surface* src = Sdl565(kW / 2, kH / 2);
    SDL_Surface* dst = Sdl565(kW, kH);
    for (auto _ : state) {
        SDL_Rect to{0, 0, kW, kH};
        SDL_BlitScaled(src, nullptr, dst, &to);
        benchmark::DoNotOptimize(dst->pixels);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kW * kH * 2);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

void BM_Stretch2xSpriteAlpha_Ours(benchmark::State& state) {
    plat::Surface16 dst(kW, kH);
    Fill565(dst);
    plat::SurfaceRGBA sprite = OurSprite();
    for (auto _ : state) {
        // Our rectangles take right and bottom edges, here 428 and 328, where SDL_Rect takes a
        // width and height.
        plat::StretchBlitAlpha(dst, {300, 200, 300 + 2 * kSprite, 200 + 2 * kSprite}, sprite, {0, 0, kSprite, kSprite});
        benchmark::DoNotOptimize(dst.Pixels());
        benchmark::ClobberMemory();
    }
    // Doubling both sides gives four times the sprite's pixels, 16,384 written positions a pass.
    state.SetItemsProcessed(state.iterations() * 4 * kSprite * kSprite);
}

void BM_Stretch2xSpriteAlpha_SDL(benchmark::State& state) {
    SDL_Surface* dst = Sdl565(kW, kH);
    SDL_Surface* sprite = SdlSprite();
    for (auto _ : state) {
        SDL_Rect to{300, 200, 2 * kSprite, 2 * kSprite};
        SDL_BlitScaled(sprite, nullptr, dst, &to);
        benchmark::DoNotOptimize(dst->pixels);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 4 * kSprite * kSprite);
    SDL_FreeSurface(sprite);
    SDL_FreeSurface(dst);
}

}  // namespace

// Registration order is the order of the report, so each of our results sits right above its SDL
// counterpart.
BENCHMARK(BM_Opaque800x600_Ours);
BENCHMARK(BM_Opaque800x600_SDL);
BENCHMARK(BM_Opaque800x600_Memcpy);
BENCHMARK(BM_SpriteAlpha64_Ours);
BENCHMARK(BM_SpriteAlpha64_SDL);
BENCHMARK(BM_SpriteAlpha64Opacity50_Ours);
BENCHMARK(BM_SpriteAlpha64Opacity50_SDL);
BENCHMARK(BM_Sprite64_Memcpy);
BENCHMARK(BM_Stretch2x400x300_Ours);
BENCHMARK(BM_Stretch2x400x300_SDL);
BENCHMARK(BM_Stretch2xSpriteAlpha_Ours);
BENCHMARK(BM_Stretch2xSpriteAlpha_SDL);
