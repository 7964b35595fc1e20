#pragma once
// An Ogg Theora movie decoded frame by frame into RGB565 pixels. The reader
// only parses data: the whole file is held in memory, every size the stream
// states is checked against the picture size the caller asked for and
// against the stream's own frame, and any fault ends the movie instead of
// reaching the caller. Other streams multiplexed in the file (sound) are
// skipped.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace plat {

// Files larger than this are not movies we play.
inline constexpr size_t kMaxMovieBytes = size_t{64} << 20;

// One studio-range Y'CbCr sample (ITU-R BT.601) as RGB565: each channel
// (298 (y - 16) + 128 + chroma term) >> 8, clamped to 0..255 and truncated.
uint16_t YcbcrToRgb565(int y, int cb, int cr);

class TheoraMovie {
public:
    TheoraMovie();
    ~TheoraMovie();
    TheoraMovie(const TheoraMovie&) = delete;
    TheoraMovie& operator=(const TheoraMovie&) = delete;

    // Takes the bytes and reads the stream headers and the first frame. False
    // (and closed) unless the bytes hold a Theora stream whose picture is at
    // most maxWidth x maxHeight, whose coded frame is no larger than that
    // size rounded up to whole 16-pixel blocks, with a usable frame rate and
    // at least one decodable frame.
    bool Open(std::vector<uint8_t> bytes, int maxWidth, int maxHeight);
    // The same from a file; false when it cannot be read or is too large.
    bool OpenFile(const std::filesystem::path& path, int maxWidth, int maxHeight);
    // Back to the first frame (decoded again, as after Open); false when the
    // movie is not open.
    bool Rewind();
    void Close();
    bool IsOpen() const { return decoder_ != nullptr; }

    // The picture's size (0 while closed).
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    // Milliseconds from the start of the movie to the start of frame n.
    uint32_t FrameStartMs(int64_t frame) const;
    // Frames decoded since the start (the first frame counts once Open or
    // Rewind succeeded).
    int64_t GetFramesDecoded() const { return framesDecoded_; }
    // No further frame will come: the stream ended, was cut short or held a
    // fault.
    bool AtEnd() const { return atEnd_; }

    // Decodes the next frame; false at the end (the picture then keeps the
    // last frame).
    bool DecodeNextFrame();
    // The current frame as width x height RGB565 pixels into rows of pitch
    // pixels (pitch >= width).
    void CopyFrame(uint16_t* pixels, int pitch) const;

private:
    struct State;
    bool Start();
    bool NextVideoPacket(void* packet);
    bool ConvertCurrent();

    State* state_ = nullptr;
    void* decoder_ = nullptr;
    std::vector<uint8_t> bytes_;
    std::vector<uint16_t> picture_;
    int maxWidth_ = 0;
    int maxHeight_ = 0;
    int width_ = 0;
    int height_ = 0;
    uint32_t fpsNumerator_ = 0;
    uint32_t fpsDenominator_ = 0;
    int64_t framesDecoded_ = 0;
    bool atEnd_ = true;
};

}  // namespace plat
