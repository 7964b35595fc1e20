/*
 * Decodes the Theora stream of an Ogg file held in memory into one RGB565 picture. Start reads the
 * headers, checks the sizes and frame rate, creates the decoder and decodes the first frame; Open
 * and Rewind both go through it. After that each DecodeNextFrame takes a packet from
 * NextVideoPacket, which pulls pages through State::NextPage, and ConvertCurrent turns the
 * decoder's planes into picture_. A fault or the end of the data sets atEnd_, and picture_ then
 * keeps the last good frame for CopyFrame.
 */
#include "platform/movie/theora_movie.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

namespace plat {

namespace {

// The stream is fed to the Ogg layer in pieces of this size, as a file read
// would deliver it.
constexpr size_t kFeedChunk = 4096;
// A movie slower than one frame a second or faster than the screen could
// show is not one we were meant to play.
constexpr uint64_t kMaxFramesPerSecond = 120;

// A side of 200 becomes 208, and 320 stays 320.
int RoundUpToBlock(int side) { return (side + 15) & ~15; }

// Studio-range Y'CbCr (what Theora's colour spaces use) to RGB565 by
// tables: the products, and the clamped channels already shifted into their
// RGB565 fields.
class YcbcrTables {
public:
    // The tables are built on the first call and shared by all movies from then on.
    static const YcbcrTables& Get() {
        static const YcbcrTables tables;
        return tables;
    }
    int Luma(int y) const { return luma_[y]; }
    int RedTerm(int cr) const { return red_[cr]; }
    int GreenTerm(int cb, int cr) const { return greenCb_[cb] + greenCr_[cr]; }
    int BlueTerm(int cb) const { return blue_[cb]; }
    // Takes a Luma value and the three chroma terms. Each sum is shifted down and moved up by
    // kBelow, so a negative result still indexes the tables. White, y 235 with cb and cr 128,
    // gives 65390 >> 8 = 255 in each channel, entry 575, and so 0xFFFF.
    uint16_t Pixel(int c, int red, int green, int blue) const {
        return static_cast<uint16_t>(redField_[((c + red) >> 8) + kBelow] | greenField_[((c + green) >> 8) + kBelow] |
                                     blueField_[((c + blue) >> 8) + kBelow]);
    }

private:
    // (c + term) >> 8 lies within [-kBelow, kAbove) for every y, cb and cr.
    static constexpr int kBelow = 320, kAbove = 576;

    // The factors are in 1/256ths, and the 128 in luma_ is the half that rounds the later shift by
    // 8. Blue swings widest: from (-4640 - 66048) >> 8 = -277 to (71350 + 65532) >> 8 = 534, which
    // the bounds above cover. Anyone changing a factor has to check them again.
    YcbcrTables() {
        for (int v = 0; v < 256; ++v) {
            luma_[v] = 298 * (v - 16) + 128;
            red_[v] = 409 * (v - 128);
            greenCb_[v] = -100 * (v - 128);
            greenCr_[v] = -208 * (v - 128);
            blue_[v] = 516 * (v - 128);
        }
        for (int i = 0; i < kBelow + kAbove; ++i) {
            const int v = i - kBelow, clamped = v < 0 ? 0 : v > 255 ? 255 : v;
            redField_[i] = static_cast<uint16_t>((clamped >> 3) << 11);
            greenField_[i] = static_cast<uint16_t>((clamped >> 2) << 5);
            blueField_[i] = static_cast<uint16_t>(clamped >> 3);
        }
    }

    int luma_[256], red_[256], greenCb_[256], greenCr_[256], blue_[256];
    uint16_t redField_[kBelow + kAbove], greenField_[kBelow + kAbove], blueField_[kBelow + kAbove];
};

}  // namespace

uint16_t YcbcrToRgb565(int y, int cb, int cr) {
    const YcbcrTables& t = YcbcrTables::Get();
    return t.Pixel(t.Luma(y), t.RedTerm(cr), t.GreenTerm(cb, cr), t.BlueTerm(cb));
}

// The Ogg and Theora state of one pass through the file. Start makes a new one for each pass, so a
// rewind carries nothing over from the last.
struct TheoraMovie::State {
    ogg_sync_state sync;
    ogg_stream_state stream;
    // Set once stream has been initialised; the destructor must not clear it before then.
    bool streamInUse = false;
    int serial = 0;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    // How many bytes of the file the Ogg layer has been given so far.
    size_t fed = 0;
    // The first picture packet, met while reading the headers.
    ogg_packet pending;
    // The packet's data lies in the stream's own buffer, so it has to be used before another page
    // goes into the stream.
    bool hasPending = false;

    State() {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~State() {
        if (setup) th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (streamInUse) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }

    // The next page of the file; false when the bytes are used up.
    bool NextPage(const std::vector<uint8_t>& bytes, ogg_page* page) {
        // Asks for a page first and feeds more bytes only when none is complete, so pages already
        // buffered come out before the file position moves on.
        for (;;) {
            int got = ogg_sync_pageout(&sync, page);
            if (got == 1) return true;
            if (got < 0) continue;  // bytes skipped to find the next page
            if (fed >= bytes.size()) return false;
            // The last piece is whatever remains: a file of 10000 bytes goes in as 4096, 4096 and
            // 1808.
            size_t n = std::min(kFeedChunk, bytes.size() - fed);
            char* buffer = ogg_sync_buffer(&sync, static_cast<long>(n));
            if (!buffer) return false;
            std::memcpy(buffer, bytes.data() + fed, n);
            if (ogg_sync_wrote(&sync, static_cast<long>(n)) != 0) return false;
            fed += n;
        }
    }
};

TheoraMovie::TheoraMovie() = default;

TheoraMovie::~TheoraMovie() { Close(); }

// Can be called in any state, also twice or halfway through a failed Start. Setting atEnd_ and
// zeroing the sizes makes the other methods treat the movie as empty.
void TheoraMovie::Close() {
    if (decoder_) th_decode_free(static_cast<th_dec_ctx*>(decoder_));
    decoder_ = nullptr;
    delete state_;
    state_ = nullptr;
    bytes_.clear();
    picture_.clear();
    width_ = height_ = 0;
    fpsNumerator_ = fpsDenominator_ = 0;
    framesDecoded_ = 0;
    atEnd_ = true;
}

bool TheoraMovie::Open(std::vector<uint8_t> bytes, int maxWidth, int maxHeight) {
    Close();
    if (maxWidth <= 0 || maxHeight <= 0 || bytes.size() > kMaxMovieBytes) return false;
    bytes_ = std::move(bytes);
    // Kept because Rewind runs Start again, which checks the headers against these limits once
    // more.
    maxWidth_ = maxWidth;
    maxHeight_ = maxHeight;
    if (Start()) return true;
    Close();
    return false;
}

// The size is checked before the buffer is allocated, so an oversized file costs no memory. An
// empty file passes here and then fails in Open, which finds no page in it.
bool TheoraMovie::OpenFile(const std::filesystem::path& path, int maxWidth, int maxHeight) {
    Close();
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxMovieBytes) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return false;
    return Open(std::move(bytes), maxWidth, maxHeight);
}

// Parses the held bytes again from the start, headers included. Should that fail, the movie is
// closed, not left at its old position.
bool TheoraMovie::Rewind() {
    if (!decoder_) return false;
    if (Start()) return true;
    Close();
    return false;
}

// Needs bytes_ and the maximum sizes set. On failure it may leave a half-built state behind, which
// Open and Rewind clear with Close.
bool TheoraMovie::Start() {
    if (decoder_) th_decode_free(static_cast<th_dec_ctx*>(decoder_));
    decoder_ = nullptr;
    delete state_;
    state_ = new State();
    framesDecoded_ = 0;
    atEnd_ = false;
    State& s = *state_;

    // Headers: the first stream whose opening packet is a Theora info header
    // is ours; its next two header packets follow on its own pages.
    int headers = 0;
    ogg_page page;
    while (!s.hasPending) {
        if (!s.NextPage(bytes_, &page)) return false;
        if (!s.streamInUse) {
            // A stream can be recognised only by its opening page, so other pages are passed over
            // until ours is found.
            if (!ogg_page_bos(&page)) continue;
            ogg_stream_state candidate;
            if (ogg_stream_init(&candidate, ogg_page_serialno(&page)) != 0) return false;
            ogg_packet packet;
            // A positive result means the packet was taken as a header; another codec's opening
            // packet fails here and the search goes on.
            if (ogg_stream_pagein(&candidate, &page) == 0 && ogg_stream_packetout(&candidate, &packet) == 1 &&
                th_decode_headerin(&s.info, &s.comment, &s.setup, &packet) > 0) {
                // The plain copy hands the stream's buffers to the state, so candidate must not be
                // cleared on this branch.
                s.stream = candidate;
                s.streamInUse = true;
                s.serial = ogg_page_serialno(&page);
                headers = 1;
            } else {
                ogg_stream_clear(&candidate);
                // The failed attempt may have filled in part of the info, so the next candidate
                // starts from a fresh one.
                th_info_clear(&s.info);
                th_info_init(&s.info);
            }
            continue;
        }
        if (ogg_page_serialno(&page) != s.serial) continue;
        if (ogg_stream_pagein(&s.stream, &page) != 0) return false;
        ogg_packet packet;
        int got;
        // A page can hold several packets or only part of one; 0 means the next page is needed.
        while ((got = ogg_stream_packetout(&s.stream, &packet)) != 0) {
            if (got < 0) return false;  // a hole in the headers
            int r = th_decode_headerin(&s.info, &s.comment, &s.setup, &packet);
            if (r < 0) return false;
            // Zero means the headers are done and this packet is already picture data. It is kept,
            // because the decoder that needs it does not exist yet.
            if (r == 0) {
                s.pending = packet;
                s.hasPending = true;
                break;
            }
            ++headers;
        }
    }
    // The setup tables come with the third header, and the decoder cannot be made without them.
    if (headers < 3 || !s.setup) return false;

    const th_info& info = s.info;
    if (info.pic_width == 0 || info.pic_height == 0) return false;
    if (info.pic_width > static_cast<uint32_t>(maxWidth_) || info.pic_height > static_cast<uint32_t>(maxHeight_))
        return false;
    // The coded frame may exceed the limit only by the padding to whole blocks: for a limit of 320
    // x 200 that is 320 x 208.
    if (info.frame_width > static_cast<uint32_t>(RoundUpToBlock(maxWidth_)) ||
        info.frame_height > static_cast<uint32_t>(RoundUpToBlock(maxHeight_)))
        return false;
    // Added in 64 bits so that a huge offset cannot wrap round and pass.
    if (uint64_t{info.pic_x} + info.pic_width > info.frame_width ||
        uint64_t{info.pic_y} + info.pic_height > info.frame_height)
        return false;
    // Compared as products to avoid a division: 30000/1001 passes, since 30000 is at least 1001
    // and at most 120 * 1001 = 120120.
    if (info.fps_numerator == 0 || info.fps_denominator == 0 || info.fps_numerator < info.fps_denominator ||
        info.fps_numerator > kMaxFramesPerSecond * info.fps_denominator)
        return false;
    // ConvertCurrent works out the chroma subsampling from this value, so the reserved format has
    // to stop here.
    if (info.pixel_fmt != TH_PF_420 && info.pixel_fmt != TH_PF_422 && info.pixel_fmt != TH_PF_444) return false;

    th_dec_ctx* decoder = th_decode_alloc(&info, s.setup);
    // The decoder keeps what it needs from the setup, which can go whether or not the allocation
    // worked.
    th_setup_free(s.setup);
    s.setup = nullptr;
    if (!decoder) return false;
    decoder_ = decoder;
    width_ = static_cast<int>(info.pic_width);
    height_ = static_cast<int>(info.pic_height);
    fpsNumerator_ = info.fps_numerator;
    fpsDenominator_ = info.fps_denominator;
    picture_.assign(static_cast<size_t>(width_) * height_, 0);
    // An open movie thus has a picture to show and a frame count of at least one.
    return DecodeNextFrame();
}

// out must point to an ogg_packet. The packet's data stays valid only until the next call, so it
// is decoded at once.
bool TheoraMovie::NextVideoPacket(void* out) {
    ogg_packet* packet = static_cast<ogg_packet*>(out);
    State& s = *state_;
    // The packet met while reading the headers is the first frame and has to go before any taken
    // from the stream.
    if (s.hasPending) {
        *packet = s.pending;
        s.hasPending = false;
        return true;
    }
    for (;;) {
        int got = ogg_stream_packetout(&s.stream, packet);
        if (got == 1) return true;
        if (got < 0) return false;  // pages were lost: the frames after it would be wrong
        ogg_page page;
        // Pages of other streams are dropped here, before they can reach our stream's state.
        do {
            if (!s.NextPage(bytes_, &page)) return false;
        } while (ogg_page_serialno(&page) != s.serial);
        if (ogg_stream_pagein(&s.stream, &page) != 0) return false;
    }
}

bool TheoraMovie::DecodeNextFrame() {
    if (!decoder_ || atEnd_) return false;
    ogg_packet packet;
    if (!NextVideoPacket(&packet)) {
        atEnd_ = true;
        return false;
    }
    ogg_int64_t granule = 0;
    int r = th_decode_packetin(static_cast<th_dec_ctx*>(decoder_), &packet, &granule);
    // The packet repeats the previous frame, so picture_ is already right. It still counts, or the
    // frame number would fall behind the movie's clock.
    if (r == TH_DUPFRAME) {
        ++framesDecoded_;
        return true;
    }
    if (r != 0 || !ConvertCurrent()) {
        atEnd_ = true;
        return false;
    }
    ++framesDecoded_;
    return true;
}

// Converts only the visible picture, which may start anywhere inside the larger coded frame.
bool TheoraMovie::ConvertCurrent() {
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(static_cast<th_dec_ctx*>(decoder_), planes) != 0) return false;
    const th_info& info = state_->info;
    // Bit 0 of the format means full chroma width and bit 1 full chroma height: 4:2:0 is 0 and
    // halves both, 4:2:2 is 2 and halves the width, 4:4:4 is 3 and halves neither.
    const int xdec = (info.pixel_fmt & 1) ? 0 : 1;
    const int ydec = (info.pixel_fmt & 2) ? 0 : 1;
    const int left = static_cast<int>(info.pic_x), top = static_cast<int>(info.pic_y);
    // The last column and row that are read, inclusive. For a picture 320 wide at offset 0, right
    // is 319, so halved chroma planes need more than 319 >> 1 = 159 columns.
    const int right = left + width_ - 1, bottom = top + height_ - 1;
    // The decoder's planes must cover the picture before a single sample is read.
    const th_img_plane& luma = planes[0];
    if (!luma.data || luma.width <= right || luma.height <= bottom || luma.stride < luma.width) return false;
    for (int p = 1; p < 3; ++p) {
        const th_img_plane& chroma = planes[p];
        if (!chroma.data || chroma.width <= (right >> xdec) || chroma.height <= (bottom >> ydec) ||
            chroma.stride < chroma.width)
            return false;
    }
    const YcbcrTables& t = YcbcrTables::Get();
    for (int y = 0; y < height_; ++y) {
        // Chroma is looked up by the position in the coded frame, not in the picture. With an odd
        // offset of 1, the first pixel uses chroma sample 0 and the next two share sample 1.
        const int sy = top + y;
        const uint8_t* yRow = luma.data + static_cast<ptrdiff_t>(sy) * luma.stride;
        const uint8_t* cbRow = planes[1].data + static_cast<ptrdiff_t>(sy >> ydec) * planes[1].stride;
        const uint8_t* crRow = planes[2].data + static_cast<ptrdiff_t>(sy >> ydec) * planes[2].stride;
        uint16_t* out = picture_.data() + static_cast<size_t>(y) * width_;
        // The chroma terms change only with the chroma sample.
        int last = -1, red = 0, green = 0, blue = 0;
        for (int x = 0; x < width_; ++x) {
            const int sx = left + x, cx = sx >> xdec;
            // last starts at -1, which no sample has, so each row computes its terms at the first
            // pixel.
            if (cx != last) {
                red = t.RedTerm(crRow[cx]);
                green = t.GreenTerm(cbRow[cx], crRow[cx]);
                blue = t.BlueTerm(cbRow[cx]);
                last = cx;
            }
            out[x] = t.Pixel(t.Luma(yRow[sx]), red, green, blue);
        }
    }
    return true;
}

// The target needs height rows of pitch pixels; those beyond the width are left as they were. A
// closed movie has no rows, so nothing is written.
void TheoraMovie::CopyFrame(uint16_t* pixels, int pitch) const {
    if (!pixels || pitch < width_) return;
    for (int y = 0; y < height_; ++y)
        std::memcpy(pixels + static_cast<size_t>(y) * pitch, picture_.data() + static_cast<size_t>(y) * width_,
                    static_cast<size_t>(width_) * sizeof(uint16_t));
}

uint32_t TheoraMovie::FrameStartMs(int64_t frame) const {
    if (fpsNumerator_ == 0 || frame <= 0) return 0;
    // Multiplying before dividing keeps rounding errors from adding up: at 30000/1001, frame 30
    // starts at 30 * 1000 * 1001 / 30000 = 1001 ms. Results too large for 32 bits stay at the
    // maximum.
    uint64_t ms = static_cast<uint64_t>(frame) * 1000u * fpsDenominator_ / fpsNumerator_;
    return ms > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(ms);
}

}  // namespace plat
