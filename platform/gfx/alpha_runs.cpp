/*
 * Finds the columns of a picture that are not clear, band by band and row by row, and moves the
 * pixels they cover into two compact pools and back. Build fills start_ and runs_, which Pack and
 * Unpack then walk through Slot. Pack records where each row begins in the pools and marks long
 * opaque runs 2; Unpack reads by those marks and offsets, then drops both. So Build comes first,
 * and Unpack needs the pools that the last Pack filled.
 */
#include "platform/gfx/alpha_runs.h"

#include <algorithm>

namespace plat {

namespace {

inline uint8_t Alpha(uint32_t p) { return static_cast<uint8_t>(p & 0xFF); }

// Splits the non-clear stretch [begin, end) into opaque runs long enough to
// be worth copying and mixed runs between them.
void EmitStretch(const uint32_t* row, int begin, int end, std::vector<AlphaRun>* out) {
    // Columns from mixedFrom up to x are still to be emitted; an opaque stretch that is too short
    // simply stays among them.
    int mixedFrom = begin;
    int x = begin;
    auto emit = [out](int b, int e, uint8_t opaque) {
        // A stretch that starts or ends with a long opaque run leaves nothing mixed on that side,
        // and no empty run is stored.
        if (b < e) out->push_back({static_cast<uint16_t>(b), static_cast<uint16_t>(e), opaque});
    };
    while (x < end) {
        if (Alpha(row[x]) != 255) {
            ++x;
            continue;
        }
        int o = x;
        while (o < end && Alpha(row[o]) == 255) ++o;
        // Opaque columns 10 to 73 are 64 pixels and split the stretch; with 63 they would stay
        // mixed.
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
            // A gap of 15 clear pixels is bridged and one of 16 ends the stretch. Clear pixels
            // reaching the band's edge are dropped however few they are.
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
    packedStart_.clear();
    plainStart_.clear();
}

void AlphaRuns::Build(const uint32_t* pixels, int width, int height, int bandWidth) {
    Clear();
    if (width <= 0 || height <= 0) return;
    bandWidth_ = bandWidth > 0 && bandWidth < width ? bandWidth : width;
    // Rounds up: width 100 in bands of 32 gives 4, the last covering columns 96 to 99.
    bands_ = (width + bandWidth_ - 1) / bandWidth_;
    height_ = height;
    start_.reserve(static_cast<size_t>(bands_) * (height + 1));
    for (int band = 0; band < bands_; ++band) {
        const int from = band * bandWidth_, to = std::min(from + bandWidth_, width);
        for (int y = 0; y < height; ++y) {
            start_.push_back(static_cast<uint32_t>(runs_.size()));
            EmitRow(pixels + static_cast<size_t>(y) * width, from, to, &runs_);
        }
        // Closes the band's last row, since a row's runs end where the next entry starts; hence
        // height + 1 entries per band.
        start_.push_back(static_cast<uint32_t>(runs_.size()));
    }
    runs_.shrink_to_fit();
}

void AlphaRuns::Pack(const uint32_t* pixels, int width, std::vector<uint32_t>* packed, std::vector<uint16_t>* plain) {
    packed->clear();
    plain->clear();
    packedStart_.assign(start_.size(), 0);
    plainStart_.assign(start_.size(), 0);
    for (int band = 0; band < bands_; ++band)
        for (int y = 0; y <= height_; ++y) {
            packedStart_[Slot(band, y)] = static_cast<uint32_t>(packed->size());
            plainStart_[Slot(band, y)] = static_cast<uint32_t>(plain->size());
            // The extra entry holds only the band's end offsets; there is no such row to read.
            if (y == height_) break;
            const uint32_t* row = pixels + static_cast<size_t>(y) * width;
            for (uint32_t i = start_[Slot(band, y)]; i < start_[Slot(band, y) + 1]; ++i) {
                AlphaRun& r = runs_[i];
                if (r.opaque && r.end - r.begin >= kPlainRun) {
                    r.opaque = 2;
                    for (int x = r.begin; x < r.end; ++x) plain->push_back(static_cast<uint16_t>(row[x] >> 16));
                } else {
                    packed->insert(packed->end(), row + r.begin, row + r.end);
                }
            }
        }
    packed->shrink_to_fit();
    plain->shrink_to_fit();
}

void AlphaRuns::Unpack(const uint32_t* packed, const uint16_t* plain, int width, uint32_t* pixels) {
    for (int band = 0; band < bands_; ++band)
        for (int y = 0; y < height_; ++y) {
            const uint32_t* p = packed + packedStart_[Slot(band, y)];
            const uint16_t* q = plain + plainStart_[Slot(band, y)];
            uint32_t* row = pixels + static_cast<size_t>(y) * width;
            for (uint32_t i = start_[Slot(band, y)]; i < start_[Slot(band, y) + 1]; ++i) {
                AlphaRun& r = runs_[i];
                // Each pool has its own cursor, moved only by its own runs. A plain 0xF800 becomes
                // 0xF80000FF. Columns outside the runs are not written.
                for (int x = r.begin; x < r.end; ++x) row[x] = r.opaque == 2 ? uint32_t(*q++) << 16 | 0xFFu : *p++;
                if (r.opaque == 2) r.opaque = 1;
            }
        }
    packedStart_.clear();
    plainStart_.clear();
}

}  // namespace plat
