#pragma once
// What the splash screen needs of a movie: a player that loads a movie for a
// picture of a given size, plays it on the clock, and hands out its current
// frame as RGB565 pixels.
#include <cstdint>

class CMoviePlayer {
public:
    virtual ~CMoviePlayer() = default;
    // Loads the movie named by name for a picture of width x height pixels.
    virtual bool Open(const char* name, int width, int height) = 0;
    // Releases everything Open made.
    virtual void Close() {}
    // The current frame: width x height packed RGB565 pixels, valid until the
    // next call on the player. False when nothing is open.
    virtual bool RenderFrame(const uint16_t*& pixels) = 0;
    // Starts or continues playing.
    virtual void Play() = 0;
    // Pauses.
    virtual void StopPlay() = 0;
    // Stops and unloads the movie.
    virtual void Stop() = 0;
    virtual void GotoFrame(int frame) = 0;
    // The movie is loaded and has not reached its end.
    virtual bool IsPlaying() = 0;
};
