/*
 * Writes interleaved float samples to disk, as 16-bit WAV through libsndfile or as Ogg Vorbis
 * through libvorbis and libogg. A frame holds one sample per channel, so the caller's array needs
 * frames * channels floats. On the Ogg path, sample chunks become blocks, blocks become packets,
 * and packets gather into pages that WritePage sends to the file. One flag, ok, stops that chain
 * at the first failed write while the clean-up still runs.
 */
#include "assets/sounds/writer.h"

#include <ogg/ogg.h>
#include <sndfile.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace snd {

bool WriteWav16(const std::string& path, const float* samples, size_t frames, int channels, int rate,
                std::string* error) {
    SF_INFO info = {};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        *error = path + ": " + sf_strerror(nullptr);
        return false;
    }
    // Without clipping, samples beyond full scale could wrap around to the opposite sign in the
    // integer conversion.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    sf_count_t written = sf_writef_float(file, samples, static_cast<sf_count_t>(frames));
    bool ok = written == static_cast<sf_count_t>(frames);
    if (!ok) *error = path + ": short write";
    // The file is closed even after a short write; testing ok second keeps the earlier message.
    if (sf_close(file) != 0 && ok) {
        *error = path + ": close failed";
        ok = false;
    }
    return ok;
}

namespace {

// Closes the file on the early returns; the normal path releases the pointer and closes by hand to
// see the result.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

bool WritePage(FILE* out, const ogg_page& page) {
    return std::fwrite(page.header, 1, page.header_len, out) == static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, page.body_len, out) == static_cast<size_t>(page.body_len);
}

}  // namespace

bool WriteOggVorbis(const std::string& path, const float* samples, size_t frames, int channels, int rate,
                    float quality, uint32_t serial, std::string* error) {
    std::unique_ptr<FILE, FileCloser> out(std::fopen(path.c_str(), "wb"));
    if (!out) {
        *error = path + ": cannot create";
        return false;
    }
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        *error = path + ": encoder set-up failed";
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, static_cast<int>(serial));

    bool ok = true;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    // Vorbis needs its three headers first and in this order. The flush after them ends the page,
    // so audio starts on a fresh one.
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ok && ogg_stream_flush(&os, &page) != 0) ok = WritePage(out.get(), page);

    // Drains each block the encoder has ready, and has to run after every vorbis_analysis_wrote.
    // Pages are written only once libogg considers them full, so a remainder may stay in the
    // stream.
    auto pump = [&]() {
        ogg_packet packet;
        while (ok && vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (ok && vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ok && ogg_stream_pageout(&os, &page) != 0) ok = WritePage(out.get(), page);
            }
        }
    };
    const size_t kChunk = 1024;
    for (size_t done = 0; ok && done < frames;) {
        // The last chunk may be shorter: 2500 frames go in as 1024, 1024 and 452.
        size_t n = std::min(kChunk, frames - done);
        float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(done + i) * channels + c];
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        done += n;
        pump();
    }
    // A count of zero tells the encoder that the input has ended. The pump then drains the last
    // blocks, and the flush writes the page that is still partly filled.
    vorbis_analysis_wrote(&vd, 0);
    pump();
    while (ok && ogg_stream_flush(&os, &page) != 0) ok = WritePage(out.get(), page);
    if (!ok) *error = path + ": write failed";

    // Torn down in reverse order of set-up: the block and encoder state refer to vi, so vi goes
    // last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Buffered bytes may reach the disk only at this point, so a full disk can first show up here.
    if (std::fclose(out.release()) != 0 && ok) {
        *error = path + ": close failed";
        ok = false;
    }
    return ok;
}

}  // namespace snd
