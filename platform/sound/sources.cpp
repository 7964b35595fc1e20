/*
 * Reads audio files through libsndfile and tracker songs through libxmp. ReadHeader and DecodeFile
 * apply the same limits, but only the second loads the sound. StreamDecoder holds one sliding
 * block of float frames: Get serves frames from it and calls Fill when the wanted one lies
 * outside. SongRenderer owns an xmp context whose player has to be started before it can render.
 */
#include "platform/sound/sources.h"

#include <sndfile.h>
#include <xmp.h>

#include <algorithm>
#include <cstring>

namespace plat::sound {
namespace {

// Sounds longer than this (an hour at 48 kHz) are taken as a broken header.
constexpr int64_t kMaxSampleFrames = int64_t(48000) * 3600;
constexpr int64_t kStreamBlock = 4096;

bool UsableFormat(const SF_INFO& info) {
    return info.channels >= 1 && info.channels <= 2 && info.samplerate >= 1000 && info.samplerate <= 192000;
}

}  // namespace

bool ReadHeader(const std::string& path, PcmData& out) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return false;
    const bool ok = UsableFormat(info) && info.frames > 0 && info.frames <= kMaxSampleFrames;
    if (ok) {
        out.channels = info.channels;
        out.rate = info.samplerate;
        out.frames = info.frames;
    }
    sf_close(file);
    return ok;
}

bool DecodeFile(const std::string& path, PcmData& out) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return false;
    bool ok = UsableFormat(info) && info.frames > 0 && info.frames <= kMaxSampleFrames;
    if (ok) {
        out.channels = info.channels;
        out.rate = info.samplerate;
        out.pcm.assign(static_cast<size_t>(info.frames) * info.channels, 0);
        // The declared count can exceed what decodes (a cut file): keep what came.
        sf_count_t got = sf_readf_short(file, out.pcm.data(), info.frames);
        if (got <= 0) {
            ok = false;
        } else {
            out.frames = got;
            // A stereo file that declares 1000 frames but yields 600 ends up with frames at 600
            // and 1200 values in pcm, so the two stay in step.
            out.pcm.resize(static_cast<size_t>(got) * info.channels);
        }
    }
    sf_close(file);
    return ok;
}

std::unique_ptr<StreamDecoder> StreamDecoder::Open(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return nullptr;
    // There is no upper limit on length here, unlike for samples, because only one block is held
    // in memory at a time.
    if (!UsableFormat(info) || info.frames <= 0) {
        sf_close(file);
        return nullptr;
    }
    std::unique_ptr<StreamDecoder> d(new StreamDecoder());
    d->file_ = file;
    d->channels_ = info.channels;
    d->rate_ = info.samplerate;
    d->frames_ = info.frames;
    d->buffer_.resize(static_cast<size_t>(kStreamBlock) * info.channels);
    return d;
}

StreamDecoder::~StreamDecoder() {
    if (file_) sf_close(static_cast<SNDFILE*>(file_));
}

bool StreamDecoder::Fill(int64_t from) {
    SNDFILE* file = static_cast<SNDFILE*>(file_);
    int64_t keep = 0;
    // Keep the tail of the block when the wanted frame lies in it, so reading
    // on continues without a seek.
    if (from >= bufferStart_ && from < bufferStart_ + bufferFrames_ && fileNext_ == bufferStart_ + bufferFrames_) {
        // With frames 0 to 4095 buffered and from at 4000, 96 frames move to the front and the
        // next 4000 are read in behind them, starting at file frame 4096. The areas can overlap,
        // hence memmove.
        keep = bufferStart_ + bufferFrames_ - from;
        std::memmove(buffer_.data(), buffer_.data() + (from - bufferStart_) * channels_,
                     static_cast<size_t>(keep * channels_) * sizeof(float));
    } else if (from != fileNext_) {
        // A failed seek returns before the block's bounds change, so the frames already buffered
        // can still be read.
        if (sf_seek(file, from, SEEK_SET) < 0) return false;
        fileNext_ = from;
    }
    bufferStart_ = from;
    sf_count_t got = sf_readf_float(file, buffer_.data() + keep * channels_, kStreamBlock - keep);
    if (got < 0) got = 0;
    fileNext_ += got;
    bufferFrames_ = keep + got;
    // A short read marks the real end of the data. Get then refuses later frames without going
    // back to the file, while earlier ones can still be sought.
    if (got < kStreamBlock - keep) endFrame_ = bufferStart_ + bufferFrames_;
    return bufferFrames_ > 0;
}

bool StreamDecoder::Get(int64_t i, float& left, float& right) {
    if (i < 0 || (endFrame_ >= 0 && i >= endFrame_)) return false;
    if (i < bufferStart_ || i >= bufferStart_ + bufferFrames_) {
        if (!Fill(i) || i >= bufferStart_ + bufferFrames_) return false;
    }
    const float* f = buffer_.data() + (i - bufferStart_) * channels_;
    left = f[0];
    right = channels_ == 2 ? f[1] : f[0];
    return true;
}

std::unique_ptr<SongRenderer> SongRenderer::Load(const std::string& path) {
    xmp_context ctx = xmp_create_context();
    if (!ctx) return nullptr;
    if (xmp_load_module(ctx, const_cast<char*>(path.c_str())) != 0) {
        xmp_free_context(ctx);
        return nullptr;
    }
    std::unique_ptr<SongRenderer> s(new SongRenderer());
    s->context_ = ctx;
    // On failure the destructor of s frees the module and the context; started_ is false by then,
    // so it does not end a player that never ran.
    if (!s->Restart()) return nullptr;
    xmp_frame_info fi{};
    xmp_get_frame_info(ctx, &fi);
    s->totalMs_ = std::max(0, fi.total_time);
    return s;
}

SongRenderer::~SongRenderer() {
    xmp_context ctx = static_cast<xmp_context>(context_);
    if (!ctx) return;
    // libxmp needs this order: end the player, release the module, then free the context.
    if (started_) xmp_end_player(ctx);
    xmp_release_module(ctx);
    xmp_free_context(ctx);
}

bool SongRenderer::Restart() {
    xmp_context ctx = static_cast<xmp_context>(context_);
    if (started_) xmp_end_player(ctx);
    started_ = xmp_start_player(ctx, kMixRate, 0) == 0;
    return started_;
}

bool SongRenderer::Render(int16_t* out, int frames, bool loop) {
    if (!started_) {
        std::fill(out, out + frames * 2, int16_t(0));
        return false;
    }
    // The size is in bytes, 4 per stereo frame. The last argument is a loop limit: 0 plays on
    // without end, 1 stops when the song would start to repeat.
    int rc = xmp_play_buffer(static_cast<xmp_context>(context_), out, frames * 4, loop ? 0 : 1);
    return rc == 0;
}

}  // namespace plat::sound
