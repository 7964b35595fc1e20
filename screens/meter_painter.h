#pragma once
// The game's bar meters, painted straight onto the display from image
// pieces: the segmented skill and health meters of the villager detail
// screen and the segmented progress bar of the loading screen. Each painter
// is created on first use and destroyed at shutdown; it holds nothing but its
// pictures.
class CGame;
class ruaDisplay;
class ruaImage;

class CMeterPainter {
public:
    static CMeterPainter* GetInstance();
    static void Destroy();

    // Rows 3-7 are the five skill rows, row 8 the health row; other rows
    // draw nothing. Percent is taken within 0-100.
    void DrawMeter(int row, int percent);

private:
    CMeterPainter();
    ~CMeterPainter() = default;
    CMeterPainter(const CMeterPainter&) = delete;
    CMeterPainter& operator=(const CMeterPainter&) = delete;

    ruaDisplay* display_;
    CGame* game_;
    ruaImage* frame_;  // loaded for the detail screen, which draws it itself
    ruaImage* skillSegment_;
    ruaImage* healthSegment_;
    ruaImage* healthBulb_;
};

class CProgressBarPainter {
public:
    static CProgressBarPainter* GetInstance();
    static void Destroy();

    // Style 3 is the segmented bar, the only style there is: percent 1-100
    // (lower counts as 1) gives up to 40 segments of 8 pixels under the frame.
    void DrawBar(int style, int x, int y, int percent);

private:
    CProgressBarPainter();
    ~CProgressBarPainter() = default;
    CProgressBarPainter(const CProgressBarPainter&) = delete;
    CProgressBarPainter& operator=(const CProgressBarPainter&) = delete;

    ruaDisplay* display_;
    ruaImage* frame_;
    ruaImage* segment_;
};
