/*
 * Turns painted RGB frames into Theora video inside an Ogg stream and puts the result at the
 * target path. WriteTheoraMovie drives the run: it opens a temporary file, calls Begin once,
 * AddFrame for each frame in order and End once, and renames the file only when all of that has
 * succeeded. Inside Encoder a frame goes from RGB to three planes, from planes to packets, from
 * packets to pages and so to the file. The encoder and stream states carry over from call to call,
 * so the order of these steps is fixed.
 */
#include "assets/movie/movie_writer.h"

#include <theora/theoraenc.h>

#include <cstdio>
#include <vector>

namespace asset_movie {
namespace {

uint8_t Clamp255(int v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

// Studio-range ITU-R BT.601, the matrix the game's player converts back with.
uint8_t Luma(int r, int g, int b) { return Clamp255(16 + ((66 * r + 129 * g + 25 * b + 128) >> 8)); }
// The three weights sum to zero, so any grey gives 128, no colour. Pure blue gives 128 + ((112 *
// 255 + 128) >> 8) = 240, the top of the studio chroma range.
uint8_t Cb(int r, int g, int b) { return Clamp255(128 + ((-38 * r - 74 * g + 112 * b + 128) >> 8)); }
uint8_t Cr(int r, int g, int b) { return Clamp255(128 + ((112 * r - 94 * g - 18 * b + 128) >> 8)); }

// Owns the libtheora and libogg states of one movie. The FILE is only borrowed: the caller closes
// it after the encoder is gone.
class Encoder {
public:
    Encoder(FILE* out, const MovieFormat& format) : out_(out), format_(format) {}
    // Also runs after a Begin that stopped halfway, hence the two checks. comment_ starts zeroed,
    // so it can be cleared even if th_comment_init was never reached.
    ~Encoder() {
        if (encoder_) th_encode_free(encoder_);
        if (streamReady_) ogg_stream_clear(&stream_);
        th_comment_clear(&comment_);
    }

    bool Begin(std::string* error) {
        th_info info;
        th_info_init(&info);
        // Theora codes whole 16 x 16 blocks, so both sizes round up: 600 becomes (600 + 15) & ~15
        // = 608, while 800 stays 800. The pic_ fields tell a player which part to show.
        info.frame_width = static_cast<ogg_uint32_t>((format_.width + 15) & ~15);
        info.frame_height = static_cast<ogg_uint32_t>((format_.height + 15) & ~15);
        info.pic_width = static_cast<ogg_uint32_t>(format_.width);
        info.pic_height = static_cast<ogg_uint32_t>(format_.height);
        info.pic_x = 0;
        info.pic_y = 0;
        info.fps_numerator = static_cast<ogg_uint32_t>(format_.fpsNumerator);
        info.fps_denominator = static_cast<ogg_uint32_t>(format_.fpsDenominator);
        info.aspect_numerator = 1;
        info.aspect_denominator = 1;
        info.colorspace = TH_CS_ITU_REC_470BG;
        info.pixel_fmt = TH_PF_420;
        // With no target bitrate libtheora encodes at constant quality, using info.quality.
        info.target_bitrate = 0;
        info.quality = format_.quality;
        encoder_ = th_encode_alloc(&info);
        th_info_clear(&info);
        if (!encoder_) return Fail(error, "the encoder refused the movie format");
        th_comment_init(&comment_);
        if (ogg_stream_init(&stream_, static_cast<int>(format_.serial)) != 0) return Fail(error, "no Ogg stream");
        streamReady_ = true;
        ogg_packet packet;
        bool first = true;
        int r;
        // Yields one header packet per call and 0 when all are out; libtheora takes no frame
        // before that.
        while ((r = th_encode_flushheader(encoder_, &comment_, &packet)) > 0) {
            ogg_stream_packetin(&stream_, &packet);
            // The opening page carries the info header alone.
            if (first && !Flush()) return Fail(error, "write failed");
            first = false;
        }
        if (r < 0) return Fail(error, "the encoder failed on its headers");
        // Closes the page after the last header, so the first frame begins on a page of its own.
        if (!Flush()) return Fail(error, "write failed");
        // 16 in luma and 128 in chroma is black. AddFrame writes the picture area alone, so the
        // padding at the right and bottom keeps these values for the whole movie.
        planes_[0].assign(static_cast<size_t>((format_.width + 15) & ~15) * ((format_.height + 15) & ~15), 16);
        const size_t chroma = planes_[0].size() / 4;
        planes_[1].assign(chroma, 128);
        planes_[2].assign(chroma, 128);
        return true;
    }

    // Set last for the final frame and no other: it makes libtheora mark the end of the stream in
    // that packet.
    bool AddFrame(const uint8_t* rgb, bool last, std::string* error) {
        const int fw = (format_.width + 15) & ~15, fh = (format_.height + 15) & ~15;
        const int w = format_.width, h = format_.height;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = rgb + (static_cast<size_t>(y) * w + x) * 3;
                planes_[0][static_cast<size_t>(y) * fw + x] = Luma(p[0], p[1], p[2]);
            }
        // Each chroma sample averages the 2 x 2 pixels it covers.
        for (int cy = 0; cy < (h + 1) / 2; ++cy)
            for (int cx = 0; cx < (w + 1) / 2; ++cx) {
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        int x = cx * 2 + dx, y = cy * 2 + dy;
                        // With an odd width or height the edge samples cover fewer pixels. For w =
                        // 5 and cx = 2, x = 4 counts and x = 5 is skipped. The top left pixel is
                        // always inside, so n is never zero.
                        if (x >= w || y >= h) continue;
                        const uint8_t* p = rgb + (static_cast<size_t>(y) * w + x) * 3;
                        r += p[0];
                        g += p[1];
                        b += p[2];
                        ++n;
                    }
                size_t at = static_cast<size_t>(cy) * (fw / 2) + cx;
                planes_[1][at] = Cb(r / n, g / n, b / n);
                planes_[2][at] = Cr(r / n, g / n, b / n);
            }
        th_ycbcr_buffer buffer;
        buffer[0] = {fw, fh, fw, planes_[0].data()};
        buffer[1] = {fw / 2, fh / 2, fw / 2, planes_[1].data()};
        buffer[2] = {fw / 2, fh / 2, fw / 2, planes_[2].data()};
        if (th_encode_ycbcr_in(encoder_, buffer) != 0) return Fail(error, "the encoder refused a frame");
        ogg_packet packet;
        int r;
        while ((r = th_encode_packetout(encoder_, last ? 1 : 0, &packet)) > 0) ogg_stream_packetin(&stream_, &packet);
        if (r < 0) return Fail(error, "the encoder failed on a frame");
        ogg_page page;
        // Takes only the pages that libogg considers full; packets still waiting stay in the
        // stream for a later frame or for End.
        while (ogg_stream_pageout(&stream_, &page))
            if (!WritePage(page)) return Fail(error, "write failed");
        return true;
    }

    bool End(std::string* error) { return Flush() || Fail(error, "write failed"); }

private:
    static bool Fail(std::string* error, const char* what) {
        if (error) *error = what;
        return false;
    }
    bool WritePage(const ogg_page& page) {
        return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out_) ==
                   static_cast<size_t>(page.header_len) &&
               std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out_) == static_cast<size_t>(page.body_len);
    }
    // Unlike ogg_stream_pageout, this forces out partly filled pages. Using it after every frame
    // would work but add a page header each time.
    bool Flush() {
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page))
            if (!WritePage(page)) return false;
        return true;
    }

    FILE* out_;
    MovieFormat format_;
    th_enc_ctx* encoder_ = nullptr;
    th_comment comment_{};
    ogg_stream_state stream_{};
    bool streamReady_ = false;
    std::vector<uint8_t> planes_[3];
};

}  // namespace

bool WriteTheoraMovie(const std::string& path, const MovieFormat& format, int frameCount,
                      const FramePainter& paint, std::string* error) {
    if (format.width <= 0 || format.height <= 0 || frameCount <= 0 || format.fpsNumerator <= 0 ||
        format.fpsDenominator <= 0) {
        if (error) *error = "bad movie format";
        return false;
    }
    const std::string tmp = path + ".tmp";
    FILE* out = std::fopen(tmp.c_str(), "wb");
    if (!out) {
        if (error) *error = "cannot write " + tmp;
        return false;
    }
    bool ok;
    {
        Encoder encoder(out, format);
        ok = encoder.Begin(error);
        // One buffer serves all frames, so a painter that leaves bytes unwritten passes on those
        // of the frame before.
        std::vector<uint8_t> rgb(static_cast<size_t>(format.width) * format.height * 3);
        for (int n = 0; ok && n < frameCount; ++n) {
            if (!paint(n, rgb.data())) {
                if (error) *error = "frame " + std::to_string(n) + " could not be painted";
                ok = false;
                break;
            }
            ok = encoder.AddFrame(rgb.data(), n == frameCount - 1, error);
        }
        ok = ok && encoder.End(error);
    }
    // fclose stands first so that the file is closed even after a failure. Its result counts too,
    // since buffered data may reach the disk only here.
    ok = std::fclose(out) == 0 && ok;
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    std::remove(tmp.c_str());
    if (ok && error) *error = "cannot rename " + tmp;
    return false;
}

}  // namespace asset_movie
