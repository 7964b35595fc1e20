#pragma once
// What each row of an RGBA picture holds, as runs: the alpha blits skip what
// is fully clear, copy what is fully opaque and blend only the rest. Sprite
// sheets are mostly clear round their figures, so a blit touches few of the
// pixels it covers.
//
// A picture of equal frames side by side (a strip, a grid) keeps its runs per
// band of columns, one band per frame column: a frame's runs then lie
// together, row after row, and a blit of one frame finds them without a
// search.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

struct AlphaRun {
    uint16_t begin;  // first column
    uint16_t end;    // first column after it
    // 0: mixed (clear, opaque and partial pixels); else every alpha is 255,
    // and 2 says a compacted picture keeps the run's colours as plain 16-bit
    // pixels (its long runs: a frame picture's borders).
    uint8_t opaque;
};

class AlphaRuns {
public:
    // Short clear gaps and short opaque stretches go into the mixed run
    // round them: a restart costs more than blending a few pixels, and
    // blending clear or opaque pixels gives exactly what skipping or copying
    // them does. The row kernels step up to 16 pixels at a time and rely on
    // a mixed run having only clear or opaque pixels within that many
    // columns of it (inside its band).
    static constexpr int kShortestGap = 16;
    static constexpr int kShortestOpaque = 64;
    // Opaque runs this long (a frame picture's borders) keep their colours
    // as plain 16-bit pixels once compacted, which a blit at full opacity
    // copies as they stand: half the bytes to keep and to read.
    static constexpr int kPlainRun = 128;

    // Reads the alpha bytes (bits 0-7) of width x height pixels, row after
    // row. Bands are bandWidth columns wide (the last may be narrower); 0 or
    // less, or the width or more, makes the whole width one band.
    void Build(const uint32_t* pixels, int width, int height, int bandWidth);
    void Clear();

    int BandWidth() const { return bandWidth_; }
    int BandCount() const { return bands_; }
    // The runs of row y inside band k, left to right; columns outside every
    // run are clear.
    const AlphaRun* Begin(int band, int y) const { return runs_.data() + start_[Slot(band, y)]; }
    const AlphaRun* End(int band, int y) const { return runs_.data() + start_[Slot(band, y) + 1]; }
    // The same for a blit going down the rows of one band: row y + r's runs
    // are Data() + Starts(band, y)[r] up to Data() + Starts(band, y)[r + 1].
    const AlphaRun* Data() const { return runs_.data(); }
    const uint32_t* Starts(int band, int y) const { return start_.data() + Slot(band, y); }
    // Compacting: run after run, in the order the runs are kept, the pixels
    // they cover (the whole picture but its clear pixels): the long opaque
    // runs' colours into plain (marking those runs 2), the rest into packed.
    // Unpack puts them back into whole rows (and the runs back to 1).
    void Pack(const uint32_t* pixels, int width, std::vector<uint32_t>* packed, std::vector<uint16_t>* plain);
    void Unpack(const uint32_t* packed, const uint16_t* plain, int width, uint32_t* pixels);
    // Where band k's row y begins in each pool, and for the rows after it.
    const uint32_t* PackedStarts(int band, int y) const { return packedStart_.data() + Slot(band, y); }
    const uint32_t* PlainStarts(int band, int y) const { return plainStart_.data() + Slot(band, y); }

private:
    size_t Slot(int band, int y) const { return static_cast<size_t>(band) * (height_ + 1) + y; }

    int bandWidth_ = 0;
    int bands_ = 0;
    int height_ = 0;

    std::vector<uint32_t> start_;  // per band, per row and one more: where its runs start
    std::vector<AlphaRun> runs_;
    std::vector<uint32_t> packedStart_;  // the same for a compacted picture's two pools
    std::vector<uint32_t> plainStart_;
};

}  // namespace plat
