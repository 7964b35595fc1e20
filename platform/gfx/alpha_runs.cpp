#include "platform/gfx/alpha_runs.h"

#include <algorithm>

namespace plat {

namespace {

inline uint8_t Alpha(uint32_t p) { return static_cast<uint8_t>(p & 0xFF); }

// Splits the non-clear stretch [begin, end) into opaque runs long enough to
// be worth copying and mixed runs between them.
void EmitStretch(const uint32_t* row, int begin, int end, std::vector<AlphaRun>* out) {
    int mixedFrom = begin;
    int x = begin;
    auto emit = [out](int b, int e, uint8_t opaque) {
        if (b < e) out->push_back({static_cast<uint16_t>(b), static_cast<uint16_t>(e), opaque});
    };
    while (x < end) {
        if (Alpha(row[x]) != 255) {
            ++x;
            continue;
        }
        int o = x;
        while (o < end && Alpha(row[o]) == 255) ++o;
        if (o - x >= AlphaRuns::kShortestOpaque) {
            emit(mixedFrom, x, 0);
            emit(x, o, 1);
            mixedFrom = o;
        }
        x = o;
    }
    emit(mixedFrom, end, 0);
}

// The runs of columns [from, to) of one row.
void EmitRow(const uint32_t* row, int from, int to, std::vector<AlphaRun>* out) {
    int x = from;
    while (x < to) {
        while (x < to && Alpha(row[x]) == 0) ++x;
        if (x == to) break;
        // The stretch goes on over clear gaps too short to skip.
        const int begin = x;
        int end = x;
        while (end < to) {
            if (Alpha(row[end]) != 0) {
                ++end;
                continue;
            }
            int c = end;
            while (c < to && Alpha(row[c]) == 0) ++c;
            if (c == to || c - end >= AlphaRuns::kShortestGap) break;
            end = c;
        }
        EmitStretch(row, begin, end, out);
        x = end;
    }
}

}  // namespace

void AlphaRuns::Clear() {
    bandWidth_ = bands_ = height_ = 0;
    start_.clear();
    runs_.clear();
    plain_.clear();
    plainAt_.clear();
}

void AlphaRuns::Build(const uint32_t* pixels, int width, int height, int bandWidth) {
    Clear();
    if (width <= 0 || height <= 0) return;
    bandWidth_ = bandWidth > 0 && bandWidth < width ? bandWidth : width;
    bands_ = (width + bandWidth_ - 1) / bandWidth_;
    height_ = height;
    start_.reserve(static_cast<size_t>(bands_) * (height + 1));
    for (int band = 0; band < bands_; ++band) {
        const int from = band * bandWidth_, to = std::min(from + bandWidth_, width);
        for (int y = 0; y < height; ++y) {
            start_.push_back(static_cast<uint32_t>(runs_.size()));
            EmitRow(pixels + static_cast<size_t>(y) * width, from, to, &runs_);
        }
        start_.push_back(static_cast<uint32_t>(runs_.size()));
    }
    runs_.shrink_to_fit();
    KeepPlainCopies(pixels, width);
}

void AlphaRuns::KeepPlainCopies(const uint32_t* pixels, int width) {
    const bool any = std::any_of(runs_.begin(), runs_.end(),
                                 [](const AlphaRun& r) { return r.opaque && r.end - r.begin >= kPlainCopyRun; });
    if (!any) return;
    plainAt_.assign(runs_.size(), 0);
    for (int band = 0; band < bands_; ++band)
        for (int y = 0; y < height_; ++y)
            for (uint32_t i = start_[Slot(band, y)]; i < start_[Slot(band, y) + 1]; ++i) {
                AlphaRun& r = runs_[i];
                if (!r.opaque || r.end - r.begin < kPlainCopyRun) continue;
                r.opaque = 2;
                plainAt_[i] = static_cast<uint32_t>(plain_.size());
                const uint32_t* row = pixels + static_cast<size_t>(y) * width;
                for (int x = r.begin; x < r.end; ++x) plain_.push_back(static_cast<uint16_t>(row[x] >> 16));
            }
    plain_.shrink_to_fit();
}

}  // namespace plat
