#pragma once
// What the mixer plays: samples decoded whole into memory, streams decoded a
// block at a time while they play, and tracker songs rendered by libxmp.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat::sound {

inline constexpr int kMixRate = 44100;

// A whole sound in memory, 16-bit, mono or stereo, at its own rate.
struct PcmData {
    std::vector<int16_t> pcm;  // frames x channels values
    int channels = 1;
    int rate = kMixRate;
    int64_t frames = 0;
};

// Reads the whole file; false when libsndfile cannot decode it or it holds
// no frames, or more channels than two, or an unusable rate.
bool DecodeFile(const std::string& path, PcmData& out);
// The same checks on the file's header alone: its channels, rate and the
// frames it declares into out (whose pcm stays empty).
bool ReadHeader(const std::string& path, PcmData& out);

// A file decoded in blocks, read forward and sought only when it must be.
class StreamDecoder {
public:
    static std::unique_ptr<StreamDecoder> Open(const std::string& path);
    ~StreamDecoder();
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    // The frame count the file declares; the decoder may end earlier.
    int64_t Frames() const { return frames_; }
    // Frame i as left/right in -1..1; false past the end of the decoded data.
    bool Get(int64_t i, float& left, float& right);

private:
    StreamDecoder() = default;
    bool Fill(int64_t from);

    void* file_ = nullptr;  // SNDFILE*
    int channels_ = 1;
    int rate_ = kMixRate;
    int64_t frames_ = 0;
    std::vector<float> buffer_;
    int64_t bufferStart_ = 0;
    int64_t bufferFrames_ = 0;
    int64_t fileNext_ = 0;  // the frame the next read returns
    int64_t endFrame_ = -1;  // where the data really ended, once known
};

// A tracker song. All positions are in output frames at the mix rate.
class SongRenderer {
public:
    static std::unique_ptr<SongRenderer> Load(const std::string& path);
    ~SongRenderer();
    SongRenderer(const SongRenderer&) = delete;
    SongRenderer& operator=(const SongRenderer&) = delete;

    // Starts from the beginning; false when the player cannot start.
    bool Restart();
    // Renders stereo 16-bit frames; false once the song has ended (the rest of
    // out is silence).
    bool Render(int16_t* out, int frames, bool loop);
    int TotalMs() const { return totalMs_; }

private:
    SongRenderer() = default;
    void* context_ = nullptr;  // xmp_context
    bool started_ = false;
    int totalMs_ = 0;
};

}  // namespace plat::sound
