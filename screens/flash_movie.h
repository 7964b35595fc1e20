#pragma once
// The start-up movie as the splash screen uses it: start it for a picture
// size, draw its current frame, ask whether it still plays, stop it. One
// holder for the program, created on first use and destroyed at shutdown.
class CMoviePlayer;

class CFlashMovie {
public:
    static CFlashMovie* GetInstance();
    static void Destroy();

    // With the game's own player, or with the given one (owned).
    CFlashMovie();
    explicit CFlashMovie(CMoviePlayer* player);
    ~CFlashMovie();
    CFlashMovie(const CFlashMovie&) = delete;
    CFlashMovie& operator=(const CFlashMovie&) = delete;

    // Opens the movie and plays it from its first frame; false when it
    // cannot be played.
    bool Start(const char* name, int width, int height);
    // The current frame at (x, y), when there is one.
    void Draw(int x, int y);
    // Stops and releases the movie (harmless when none plays).
    void Stop();
    bool IsPlaying();

private:
    CMoviePlayer* player_;
    int width_ = 0;
    int height_ = 0;
};
