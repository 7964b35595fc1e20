#pragma once
// The display: the window and its back buffer, the frame schedule, the
// software cursor, the current font and the clip rectangle. Every picture and
// text of the game is drawn through it. There is at most one.
#include <cstdint>

#include "engine/types.h"

class ruaDisplayImpl;
class ruaFont;
class ruaImage;
class ruaImageStrip;
class ruaImageGrid;
namespace plat {
class Surface16;
}

class ruaDisplay {
public:
    // Creates the one display on the first call; later calls return it unchanged.
    static ruaDisplay* Create(int width, int height, const char* title, bool windowed, int depth);
    static ruaDisplay* Get();
    // Deletes the display; does nothing when there is none.
    static void Destroy();

    // ---- frames, mode, cursor and state (display.cpp) ----
    // Accepted and ignored: frames are paced at 30 per second.
    void SetFrameRate(int framesPerSecond);
    // Ends the frame: cursor, frame wait, flip and window events.
    plat::Surface16* Present();
    bool IsFrameLate();
    void SetFrameDelay(uint32_t ms);
    int GetWidth();
    int GetHeight();
    bool IsWindowed();
    bool IsFullScreen();
    void SetWindowed();
    void SetFullScreen();
    void RequestQuit();
    bool IsQuitting();
    // The error the window shows in its message box when it goes ("" when
    // none); the run ended on an error when it is not empty.
    const char* GetErrorText();
    // Records an error for that message box, after any recorded before it.
    void SetErrorText(const char* text);
    void SetCursor(ruaImage* image, int hotSpotX, int hotSpotY);
    void EnableSoftwareCursor(bool on);
    ruaPoint& GetMousePosition(ruaPoint& out);
    void SetFont(ruaFont* font);
    ruaFont* GetFont();
    void SetClipRect(int left, int top, int right, int bottom);
    void ResetClipRect();
    const ruaRect& GetClipRect();
    // The surface every drawing operation writes to (null when the window failed).
    plat::Surface16* GetBackBuffer();

    // ---- pictures, fills, lines and screenshots (display_draw.cpp) ----
    // Pictures are clipped to the clip rectangle; pictures with alpha blend by
    // each pixel's alpha, plain ones are copied. Opacities are 0.0-1.0.
    void DrawImage(ruaImage* image);
    void DrawImage(ruaImage* image, int x, int y);
    void DrawImageAlpha(ruaImage* image, int x, int y, float opacity);
    void DrawImagePart(ruaImage* image, int x, int y, ruaRect rect);
    void DrawImagePartAlpha(ruaImage* image, int x, int y, ruaRect rect, float opacity);
    void DrawStripFrame(ruaImageStrip* strip, int x, int y, int frame);
    void DrawGridCell(ruaImageGrid* grid, int x, int y, int row, int column);
    void DrawGridFrame(ruaImageGrid* grid, int x, int y, int index);
    void DrawGridFrameAlpha(ruaImageGrid* grid, int x, int y, int index, float opacity);
    // Scaled by percent (100 = unscaled); centred keeps the centre the
    // unscaled picture would have at (x, y). Clipped to the display, not to
    // the clip rectangle, unless the scale is exactly 1.
    void DrawImageScaled(ruaImage* image, int x, int y, int percent, bool centred);
    void DrawImageAlphaScaled(ruaImage* image, int x, int y, float opacity, int percent, bool centred);
    void DrawImagePartScaled(ruaImage* image, int x, int y, ruaRect rect, int percent, bool centred);
    void DrawImagePartAlphaScaled(ruaImage* image, int x, int y, ruaRect rect, float opacity, int percent,
                                  bool centred);
    void DrawGridCellScaled(ruaImageGrid* grid, int x, int y, int row, int column, int percent, bool centred);
    void DrawGridFrameScaled(ruaImageGrid* grid, int x, int y, int index, int percent, bool centred);
    void DrawGridFrameAlphaScaled(ruaImageGrid* grid, int x, int y, int index, float opacity, int percent,
                                  bool centred);
    // A frame tinted toward the colour by the colour's alpha.
    void DrawStripFrameTinted(ruaImageStrip* strip, int x, int y, int frame, const ruaColor& tint);
    void DrawGridFrameTinted(ruaImageGrid* grid, int x, int y, int index, const ruaColor& tint);
    // Fills and lines ignore the clip rectangle; they stay inside the back buffer.
    void FillRect(const ruaRect& rect, const ruaColor& colour);
    void FillRect(const ruaRect& rect, float r, float g, float b, float a);
    void DrawRectOutline(const ruaRect& rect, const ruaColor& colour);
    void DrawRectOutline(const ruaRect& rect, float r, float g, float b, float a);
    void DrawLine(int x1, int y1, int x2, int y2, const ruaColor& colour);
    void DrawLine(int x1, int y1, int x2, int y2, float r, float g, float b, float a);
    // Both ends must lie inside the clip rectangle (edges included) and the back buffer.
    void DrawFadingLine(int x1, int y1, int x2, int y2, const ruaColor& colour, float startOpacity,
                        float endOpacity);
    // The pixel as a colour with alpha 255 (black outside the back buffer).
    ruaColor& GetPixel(ruaColor& out, int x, int y);
    void SetPixel(int x, int y, const ruaColor& colour);
    // Copies width x height packed 16-bit pixels when format is 4 and the
    // whole block lies inside the clip rectangle and the back buffer.
    void DrawPixels565(int x, int y, int width, int height, int format, const uint16_t* pixels, int unused);
    // The back buffer as name + ".png"; true when the file was written.
    bool SaveScreenshot(const char* name);
    // Clamps rect to the back buffer in place, then saves that part.
    bool SaveScreenshotRect(const char* name, ruaRect& rect);

    // ---- text (display_text.cpp) ----
    // A null font means the current font; a colour with alpha 0 draws opaque
    // white, any other alpha is the text's opacity.
    void DrawText(const char* text, int x, int y, const ruaColor& colour, ruaFont* font = nullptr);
    void DrawText(const char16_t* text, int x, int y, const ruaColor& colour, ruaFont* font = nullptr);
    void DrawTextRight(const char* text, int x, int y, const ruaColor& colour, ruaFont* font = nullptr);
    void DrawTextRight(const char16_t* text, int x, int y, const ruaColor& colour, ruaFont* font = nullptr);
    void DrawTextCentred(const char* text, int x, int y, const ruaColor& colour, ruaFont* font = nullptr);
    void DrawTextCentred(const char16_t* text, int x, int y, const ruaColor& colour, ruaFont* font = nullptr);
    void DrawTextCentredIn(const char* text, int left, int right, int y, const ruaColor& colour,
                           ruaFont* font = nullptr);
    void DrawTextCentredIn(const char16_t* text, int left, int right, int y, const ruaColor& colour,
                           ruaFont* font = nullptr);
    // Draws (or only measures) at most max characters; returns the pen's advance.
    int DrawTextRun(const char* text, int max, int x, int y, const ruaColor& colour, ruaFont* font,
                    bool measureOnly);
    // Word-wraps and justifies the text to width; returns its height.
    int DrawParagraph(const char* text, int x, int y, int width, const ruaColor& colour, ruaFont* font,
                      bool measureOnly);

    ruaDisplayImpl* GetImpl() { return impl_; }

private:
    explicit ruaDisplay(ruaDisplayImpl* impl) : impl_(impl) {}
    ~ruaDisplay();
    ruaDisplayImpl* impl_;
};
