#include "platform/gfx/blit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gfx/blit_kernels.h"

namespace plat {

namespace {

using Span = BlitSpan;

}  // namespace

// 64-bit arithmetic keeps any int argument safe.
bool ClipBlitSpan(int dstW, int dstH, int srcW, int srcH, int x, int y, Rect r, BlitSpan* out) {
    int64_t sl = r.left, st = r.top, sr = r.right, sb = r.bottom;
    int64_t dx = x, dy = y;
    if (sl < 0) { dx -= sl; sl = 0; }
    if (st < 0) { dy -= st; st = 0; }
    sr = std::min<int64_t>(sr, srcW);
    sb = std::min<int64_t>(sb, srcH);
    if (dx < 0) { sl -= dx; dx = 0; }
    if (dy < 0) { st -= dy; dy = 0; }
    int64_t w = std::min<int64_t>(sr - sl, dstW - dx);
    int64_t h = std::min<int64_t>(sb - st, dstH - dy);
    if (w <= 0 || h <= 0) return false;
    *out = {static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(sl), static_cast<int>(st),
            static_cast<int>(w), static_cast<int>(h)};
    return true;
}

namespace {

// For each destination index of [0, count) inside the destination, the source
// index that a nearest-neighbour stretch of [srcLo, srcHi) onto [dstLo, dstHi)
// samples there: srcLo + (2 (i - dstLo) + 1) sw / (2 dw), rounded down.
// Fills the table for the run of destination indexes whose sample lies
// inside [0, srcSize) and returns that run. Only the first sample needs the
// wide division; the rest step on by quotient and remainder.
bool StretchAxis(int64_t dstLo, int64_t dstHi, int64_t srcLo, int64_t srcHi, int dstSize, int srcSize,
                 std::vector<int>* table, int* first, int* count) {
    const int64_t dw = dstHi - dstLo, sw = srcHi - srcLo;
    if (dw <= 0 || sw <= 0 || dstSize <= 0 || srcSize <= 0) return false;
    const int64_t lo = std::max<int64_t>(dstLo, 0), hi = std::min<int64_t>(dstHi, dstSize);
    if (lo >= hi) return false;
    const int64_t den = 2 * dw;
    const __int128 num = static_cast<__int128>(2 * (lo - dstLo) + 1) * sw;
    int64_t q = static_cast<int64_t>(num / den), r = static_cast<int64_t>(num % den);
    const int64_t stepQ = (2 * sw) / den, stepR = (2 * sw) % den;
    table->clear();
    int start = -1;
    for (int64_t i = lo; i < hi; ++i) {
        const int64_t s = srcLo + q;
        q += stepQ;
        r += stepR;
        if (r >= den) {
            r -= den;
            ++q;
        }
        const bool inside = s >= 0 && s < srcSize;
        if (!inside) {
            if (start >= 0) break;  // the mapping is monotonic: the run has ended
            continue;
        }
        if (start < 0) start = static_cast<int>(i);
        table->push_back(static_cast<int>(s));
    }
    if (start < 0) return false;
    *first = start;
    *count = static_cast<int>(table->size());
    return true;
}

// The most pixels a row kernel takes in one step.
constexpr int kWidestStep = 16;

std::vector<int>& ColumnTable() {
    static std::vector<int> t;
    return t;
}
std::vector<int>& RowTable() {
    static std::vector<int> t;
    return t;
}

}  // namespace

void BlendRow(uint16_t* dst, const uint16_t* src, int n, uint8_t opacity) { Kernels().blendRow(dst, src, n, opacity); }

void BlendRowAlpha(uint16_t* dst, const uint32_t* src, int n, uint8_t opacity) {
    Kernels().blendRowAlpha(dst, src, n, opacity);
}

void FillRow(uint16_t* dst, int n, uint16_t colour, uint8_t opacity) { Kernels().fillRow(dst, n, colour, opacity); }

void Blit(Surface16& dst, int x, int y, const Surface16& src, Rect srcRect, uint8_t opacity) {
    if (opacity == 0) return;
    Span s;
    if (!ClipBlitSpan(dst.Width(), dst.Height(), src.Width(), src.Height(), x, y, srcRect, &s)) return;
    if (opacity == 255 && s.w == dst.Width() && s.w == src.Width()) {
        // Whole rows on both sides: one block.
        std::memcpy(dst.Row(s.dy), src.Row(s.sy), static_cast<size_t>(s.w) * s.h * sizeof(uint16_t));
        return;
    }
    for (int r = 0; r < s.h; ++r) {
        uint16_t* d = dst.Row(s.dy + r) + s.dx;
        const uint16_t* p = src.Row(s.sy + r) + s.sx;
        if (opacity == 255)
            std::memcpy(d, p, static_cast<size_t>(s.w) * sizeof(uint16_t));
        else
            BlendRow(d, p, s.w, opacity);
    }
}

void BlitAlpha(Surface16& dst, int x, int y, const SurfaceRGBA& src, Rect srcRect, uint8_t opacity) {
    if (opacity == 0) return;
    Span s;
    if (!ClipBlitSpan(dst.Width(), dst.Height(), src.Width(), src.Height(), x, y, srcRect, &s)) return;
    const AlphaRuns& runs = src.Runs();
    const BlitKernels& k = Kernels();
    const int bandWidth = runs.BandWidth();
    // A frame of a strip or grid lies in one band; each band's part goes
    // down its rows on its own, so its runs are read in the order they lie.
    for (int band = s.sx / bandWidth; band * bandWidth < s.sx + s.w; ++band) {
        const int lo = std::max(s.sx, band * bandWidth), hi = std::min(s.sx + s.w, (band + 1) * bandWidth);
        uint16_t* d = dst.Row(s.dy) + s.dx + (lo - s.sx);
        if (src.IsCompact()) {
            const PackedRows rows = src.Packed(band, s.sy);
            k.blendPackedRows(d, dst.Pitch(), rows, s.h, lo, hi, opacity);
        } else {
            k.blendRunRows(d, dst.Pitch(), src.Row(s.sy), src.Pitch(), runs.Data(), runs.Starts(band, s.sy), s.h, lo,
                           hi, opacity);
        }
    }
}

void StretchBlit(Surface16& dst, Rect dstRect, const Surface16& src, Rect srcRect, uint8_t opacity) {
    if (opacity == 0) return;
    std::vector<int>& cols = ColumnTable();
    std::vector<int>& rows = RowTable();
    int x0, nx, y0, ny;
    if (!StretchAxis(dstRect.left, dstRect.right, srcRect.left, srcRect.right, dst.Width(), src.Width(), &cols, &x0,
                     &nx) ||
        !StretchAxis(dstRect.top, dstRect.bottom, srcRect.top, srcRect.bottom, dst.Height(), src.Height(), &rows,
                     &y0, &ny))
        return;
    static std::vector<uint16_t> scratch;
    if (opacity != 255) scratch.resize(static_cast<size_t>(nx));
    const int* cx = cols.data();
    const BlitKernels& k = Kernels();
    // Exactly twice as wide: every source pixel twice, the first maybe once
    // (when clipping starts between the two).
    const bool doubled = int64_t{dstRect.right} - dstRect.left == 2 * (int64_t{srcRect.right} - srcRect.left);
    const int once = doubled && nx > 1 && cx[1] != cx[0] ? 1 : 0;
    for (int r = 0; r < ny; ++r) {
        uint16_t* d = dst.Row(y0 + r) + x0;
        if (opacity == 255 && r > 0 && rows[r] == rows[r - 1]) {
            // Enlarging repeats source rows: the row below is the same pixels again.
            std::memcpy(d, dst.Row(y0 + r - 1) + x0, static_cast<size_t>(nx) * sizeof(uint16_t));
            continue;
        }
        const uint16_t* p = src.Row(rows[r]);
        uint16_t* out = opacity == 255 ? d : scratch.data();
        if (doubled) {
            if (once) out[0] = p[cx[0]];
            const int pairs = (nx - once) / 2;
            k.doubleRow(out + once, p + cx[once], pairs);
            if ((nx - once) % 2) out[nx - 1] = p[cx[nx - 1]];
        } else {
            for (int i = 0; i < nx; ++i) out[i] = p[cx[i]];
        }
        if (opacity != 255) k.blendRow(d, out, nx, opacity);
    }
}

namespace {

// The runs of one source row mapped onto the destination columns that sample
// it (cx, nondecreasing), with short opaque runs and short clear gaps folded
// into mixed runs again, so the mapped runs keep the spacing that the row
// kernels rely on however much a shrink squeezed them.
void MapRuns(const AlphaRuns& runs, int row, const int* cx, int nx, std::vector<AlphaRun>* out) {
    out->clear();
    int i = 0;
    const int bandWidth = runs.BandWidth();
    for (int band = cx[0] / bandWidth; band < runs.BandCount() && band * bandWidth <= cx[nx - 1] && i < nx; ++band)
        for (const AlphaRun* run = runs.Begin(band, row); run != runs.End(band, row) && i < nx; ++run) {
            while (i < nx && cx[i] < run->begin) ++i;
            const int first = i;
            while (i < nx && cx[i] < run->end) ++i;
            if (i == first) continue;
            AlphaRun m{static_cast<uint16_t>(first), static_cast<uint16_t>(i), run->opaque};
            if (m.opaque && i - first < AlphaRuns::kShortestOpaque) m.opaque = 0;
            if (!out->empty()) {
                AlphaRun& back = out->back();
                const bool close = !back.opaque && !m.opaque && first - back.end < AlphaRuns::kShortestGap;
                if (close || (back.opaque == m.opaque && back.end == first)) {
                    back.end = m.end;
                    continue;
                }
            }
            out->push_back(m);
        }
}

}  // namespace

void StretchBlitAlpha(Surface16& dst, Rect dstRect, const SurfaceRGBA& src, Rect srcRect, uint8_t opacity) {
    if (opacity == 0) return;
    std::vector<int>& cols = ColumnTable();
    std::vector<int>& rows = RowTable();
    int x0, nx, y0, ny;
    if (!StretchAxis(dstRect.left, dstRect.right, srcRect.left, srcRect.right, dst.Width(), src.Width(), &cols, &x0,
                     &nx) ||
        !StretchAxis(dstRect.top, dstRect.bottom, srcRect.top, srcRect.bottom, dst.Height(), src.Height(), &rows,
                     &y0, &ny))
        return;
    static std::vector<uint32_t> scratch;
    static std::vector<AlphaRun> mapped;
    scratch.resize(static_cast<size_t>(nx));
    const int* cx = cols.data();
    const AlphaRuns& runs = src.Runs();
    const BlitKernels& k = Kernels();
    // Run positions are 16-bit: wider destinations blend their rows whole.
    const bool byRuns = nx <= 0xFFFF;
    int gathered = -1;
    for (int r = 0; r < ny; ++r) {
        const int row = rows[r];
        if (row != gathered) {
            // Enlarging repeats source rows: their samples and runs serve again.
            static std::vector<uint32_t> whole;
            if (src.IsCompact() && whole.size() < static_cast<size_t>(src.Width())) whole.resize(src.Width());
            const uint32_t* p = src.RowSpan(row, cx[0], cx[nx - 1] + 1, whole.data());
            if (byRuns) {
                MapRuns(runs, row, cx, nx, &mapped);
                // The samples of each run and of the columns either side that
                // a kernel's step may read as the clear pixels they are.
                int done = 0;
                for (const AlphaRun& m : mapped) {
                    const int to = std::min<int>(m.end + kWidestStep, nx);
                    for (int i = std::max<int>(m.begin - kWidestStep, done); i < to; ++i) scratch[i] = p[cx[i]];
                    done = to;
                }
            } else {
                for (int i = 0; i < nx; ++i) scratch[i] = p[cx[i]];
            }
            gathered = row;
        }
        uint16_t* d = dst.Row(y0 + r) + x0;
        if (byRuns)
            k.blendRuns(d, scratch.data(), mapped.data(), mapped.data() + mapped.size(), 0, nx, opacity);
        else
            k.blendRowAlpha(d, scratch.data(), nx, opacity);
    }
}

void FillRect(Surface16& dst, Rect rect, uint16_t colour, uint8_t opacity) {
    if (opacity == 0) return;
    int l = std::max(rect.left, 0), t = std::max(rect.top, 0);
    int r = std::min(rect.right, dst.Width()), b = std::min(rect.bottom, dst.Height());
    if (l >= r || t >= b) return;
    for (int y = t; y < b; ++y) FillRow(dst.Row(y) + l, r - l, colour, opacity);
}

void DrawLine(Surface16& dst, int x1, int y1, int x2, int y2, uint16_t colour, uint8_t opacity) {
    if (opacity == 0 || dst.Empty()) return;
    // The pixels are those of Bresenham's walk from (x1, y1): the k-th step
    // along the major axis moves the minor one by k x minor / major rounded,
    // halves rounding down. Computing each step directly lets the walk start
    // and stop at the surface's edges, however far away the ends lie.
    int64_t dx = static_cast<int64_t>(x2) - x1, dy = static_cast<int64_t>(y2) - y1;
    int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    bool yMajor = adx <= ady;
    int64_t major = yMajor ? ady : adx, minor = yMajor ? adx : ady;
    int64_t m0 = yMajor ? y1 : x1, n0 = yMajor ? x1 : y1;
    int mStep = (yMajor ? dy : dx) < 0 ? -1 : 1, nStep = (yMajor ? dx : dy) < 0 ? -1 : 1;
    int64_t mSize = yMajor ? dst.Height() : dst.Width(), nSize = yMajor ? dst.Width() : dst.Height();
    // Steps k in [0, major] whose major coordinate m0 + mStep x k lies in [0, mSize).
    int64_t kLo, kHi;
    if (mStep > 0) {
        kLo = std::max<int64_t>(0, -m0);
        kHi = std::min<int64_t>(major, mSize - 1 - m0);
    } else {
        kLo = std::max<int64_t>(0, m0 - (mSize - 1));
        kHi = std::min<int64_t>(major, m0);
    }
    uint32_t w = BlendWeight(opacity);
    for (int64_t k = kLo; k <= kHi; ++k) {
        int64_t off = major == 0 ? 0 : static_cast<int64_t>((static_cast<__int128>(2 * k) * minor + major - 1) /
                                                            (2 * major));
        int64_t m = m0 + mStep * k, n = n0 + nStep * off;
        if (n < 0 || n >= nSize) continue;
        int px = static_cast<int>(yMajor ? n : m), py = static_cast<int>(yMajor ? m : n);
        uint16_t& d = dst.Row(py)[px];
        d = opacity == 255 ? colour : BlendPixel(d, colour, w);
    }
}

void SetPixel(Surface16& dst, int x, int y, uint16_t colour) {
    if (x < 0 || y < 0 || x >= dst.Width() || y >= dst.Height()) return;
    dst.Row(y)[x] = colour;
}

uint16_t GetPixel(const Surface16& src, int x, int y) {
    if (x < 0 || y < 0 || x >= src.Width() || y >= src.Height()) return 0;
    return src.Row(y)[x];
}

}  // namespace plat
