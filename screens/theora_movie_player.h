#pragma once
// The start-up movie player: an Ogg Theora file ("<name>.ogv") decoded on the
// game's thread and timed by the millisecond timer. Frames fall due by their
// time since Play, so a late frame is caught up rather than slowing the
// movie; the movie stops playing after its last frame's time. A movie whose
// picture is larger than the size asked for does not open; a smaller one is
// centred on black.
#include <vector>

#include "platform/movie/theora_movie.h"
#include "screens/movie_player.h"

class CTheoraMoviePlayer : public CMoviePlayer {
public:
    // A name without a folder is looked for in the current folder.
    bool Open(const char* name, int width, int height) override;
    void Close() override;
    bool RenderFrame(const uint16_t*& pixels) override;
    void Play() override;
    void StopPlay() override;
    void Stop() override;
    void GotoFrame(int frame) override;
    bool IsPlaying() override;

    // The frame number at the last RenderFrame; -1 after Open.
    int GetLastFrame() const { return lastFrame_; }

private:
    // Decodes the frames that are due by now.
    void Advance();
    void ShowCurrentFrame();

    plat::TheoraMovie movie_;
    std::vector<uint16_t> bitmap_;
    int width_ = 0;
    int height_ = 0;
    int lastFrame_ = -1;
    bool playing_ = false;
    // While playing: the timer's reading at which frame 0 was due; while
    // paused: the milliseconds played so far.
    uint32_t clockMs_ = 0;
};
