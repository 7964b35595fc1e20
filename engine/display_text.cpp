// The display's text: glyphs of a bitmap font blitted from its coloured
// copy, and the justified paragraph layout.
#include <climits>

#include "engine/display.h"
#include "engine/display_impl.h"
#include "engine/font.h"
#include "platform/gfx/blit.h"
#include "platform/gfx/surface.h"

namespace {

// Any colour with zero alpha counts as unset and becomes opaque white, whatever its red, green and
// blue; a fully transparent text can't be asked for.
ruaColor EffectiveColour(const ruaColor& colour) {
    return colour.a == 0 ? ruaColor(255, 255, 255, 255) : colour;
}

// Going through unsigned char keeps bytes from 128 up positive where char is signed, so 0xE9 gives
// 233, not -23.
int CodeOf(char c) { return static_cast<unsigned char>(c); }
int CodeOf(char16_t c) { return c; }

// The glyph loop shared by drawing and measuring. Stops after max characters
// (a newline counts as one); returns the pen's final x.
template <typename Char>
int GlyphRun(ruaDisplayImpl* impl, ruaFont* font, const Char* text, size_t max, int x, int y,
             const plat::SurfaceRGBA* surface, uint8_t opacity, bool draw) {
    int penX = x, penY = y;
    // The cast picks the char overload, since a bare nullptr would fit both; a null text gives the
    // height of one line.
    const int lineHeight = font->GetTextHeight(static_cast<const char*>(nullptr));
    const ruaRect& clip = impl->clip;
    // The bound is tested before the character is read, so a run of known length needs no
    // terminator.
    for (size_t i = 0; i < max && text[i]; ++i) {
        if (text[i] == '\n') {
            penX = x;
            penY += lineHeight;
            continue;
        }
        ruaRect g;
        font->LookupGlyph(CodeOf(text[i]), g);
        int w = g.right - g.left;
        // A glyph without width moves the pen by nothing, not even the spacing.
        if (w == 0) continue;
        // Without a back buffer the pen still advances, so the result is the same with no window
        // open.
        if (draw && impl->backBuffer) {
            // Clip a copy of the pen and the glyph to the clip rectangle.
            int64_t dx = penX, dy = penY;
            ruaDisplayImpl::ClipSource src{g.left, g.top, g.right, g.bottom};
            if (ruaDisplayImpl::ClipBlit(clip, src, dx, dy) && src.right > src.left && src.bottom > src.top)
                plat::BlitAlpha(*impl->backBuffer, static_cast<int>(dx), static_cast<int>(dy), *surface,
                                plat::Rect{static_cast<int>(src.left), static_cast<int>(src.top),
                                           static_cast<int>(src.right), static_cast<int>(src.bottom)},
                                opacity);
        }
        // Spacing follows the last glyph too: widths 6 and 7 with spacing 1 move the pen by 15.
        penX += w + font->GetSpacing();
    }
    return penX;
}

// A null font means the display's current one. The coloured copy depends on red, green and blue
// alone, so alpha travels separately, as the blit's opacity.
template <typename Char>
void DrawTextAt(ruaDisplayImpl* impl, const Char* text, int x, int y, const ruaColor& colour, ruaFont* font) {
    if (!font) font = impl->font;
    if (!font || !font->HasImage() || !text) return;
    ruaColor c = EffectiveColour(colour);
    plat::SurfaceRGBA* surface = font->GetColouredSurface(c);
    if (!surface) return;
    GlyphRun(impl, font, text, SIZE_MAX, x, y, surface, c.a, true);
}

// Gives the widest line's width, and 0 without text or font; the callers can then pass the same
// arguments on to DrawTextAt, which draws nothing.
template <typename Char>
int WidthOf(ruaDisplayImpl* impl, const Char* text, ruaFont* font) {
    if (!font) font = impl->font;
    return font && text ? font->GetTextWidth(text) : 0;
}

}  // namespace

void ruaDisplay::DrawText(const char* text, int x, int y, const ruaColor& colour, ruaFont* font) {
    DrawTextAt(impl_, text, x, y, colour, font);
}
void ruaDisplay::DrawText(const char16_t* text, int x, int y, const ruaColor& colour, ruaFont* font) {
    DrawTextAt(impl_, text, x, y, colour, font);
}

// x is the right edge of the widest line: at x 100 a text 40 wide starts at 60. Shorter lines
// share that left edge and are not aligned right one by one.
void ruaDisplay::DrawTextRight(const char* text, int x, int y, const ruaColor& colour, ruaFont* font) {
    DrawTextAt(impl_, text, x - WidthOf(impl_, text, font), y, colour, font);
}
void ruaDisplay::DrawTextRight(const char16_t* text, int x, int y, const ruaColor& colour, ruaFont* font) {
    DrawTextAt(impl_, text, x - WidthOf(impl_, text, font), y, colour, font);
}

// Centred by the widest line: the whole block moves together.
void ruaDisplay::DrawTextCentred(const char* text, int x, int y, const ruaColor& colour, ruaFont* font) {
    DrawTextAt(impl_, text, x - WidthOf(impl_, text, font) / 2, y, colour, font);
}
void ruaDisplay::DrawTextCentred(const char16_t* text, int x, int y, const ruaColor& colour, ruaFont* font) {
    DrawTextAt(impl_, text, x - WidthOf(impl_, text, font) / 2, y, colour, font);
}

// Centres the widest line between left and right: 10 and 110 with a width of 41 give 10 + (100 -
// 41) / 2 = 39. A text wider than the span starts left of it.
void ruaDisplay::DrawTextCentredIn(const char* text, int left, int right, int y, const ruaColor& colour,
                                   ruaFont* font) {
    DrawTextAt(impl_, text, left + (right - left - WidthOf(impl_, text, font)) / 2, y, colour, font);
}
void ruaDisplay::DrawTextCentredIn(const char16_t* text, int left, int right, int y, const ruaColor& colour,
                                   ruaFont* font) {
    DrawTextAt(impl_, text, left + (right - left - WidthOf(impl_, text, font)) / 2, y, colour, font);
}

// Returns how far the pen moved, trailing spacing included; after a newline that covers the last
// line only. Measuring takes the same path with drawing off, so both agree on every width.
int ruaDisplay::DrawTextRun(const char* text, int max, int x, int y, const ruaColor& colour, ruaFont* font,
                            bool measureOnly) {
    if (!font) font = impl_->font;
    // A max of zero or less must stop here, as the cast to size_t below would turn a negative one
    // into a huge count.
    if (!font || !font->HasImage() || !text || max <= 0) return 0;
    ruaColor c = EffectiveColour(colour);
    plat::SurfaceRGBA* surface = font->GetColouredSurface(c);
    if (!surface) return 0;
    return GlyphRun(impl_, font, text, static_cast<size_t>(max), x, y, surface, c.a, !measureOnly) - x;
}

namespace {
constexpr int kMaxWordsPerLine = 100;

// Points into the caller's text without a terminator, so it is drawn by length. The width is the
// pen's advance from DrawTextRun.
struct Word {
    const char* start;
    int length;
    int width;
};

// A word runs to a space, a newline or the end, and also ends right after a
// comma and right after a full stop that is not followed by another.
const char* WordEnd(const char* p) {
    // "one,two" gives two words, "one," and "two", while "wait..." stays whole because only its
    // last full stop ends it.
    while (*p && *p != ' ' && *p != '\n') {
        if (*p == ',' || (*p == '.' && p[1] != '.')) return p + 1;
        ++p;
    }
    return p;
}
}  // namespace

// Fills one line at a time with words, then places them and moves down by a line. Returns the
// height of all lines, blank ones included; measureOnly skips just the placing, so it gives the
// height that drawing would.
int ruaDisplay::DrawParagraph(const char* text, int x, int y, int width, const ruaColor& colour, ruaFont* font,
                              bool measureOnly) {
    if (!font) font = impl_->font;
    if (!font || !font->HasImage() || !text) return 0;
    const int spaceWidth = DrawTextRun(" ", 1, 0, 0, colour, font, true);
    // The widest extra gap accepted on a poorly filled line: a space of 6 allows 10.
    const int maxGap = spaceWidth * 5 / 3;
    const int lineHeight = font->GetTextHeight(static_cast<const char*>(nullptr));
    int height = 0;
    bool paragraphStart = true;
    const char* p = text;
    Word words[kMaxWordsPerLine];
    for (;;) {
        // The newline that ends a line is normally consumed with that line, so those met here are
        // further ones, and each adds a blank line.
        while (*p == '\n') {
            paragraphStart = true;
            height += lineHeight;
            ++p;
        }
        // Spaces at the start of a paragraph are kept as its indent; those left over from a
        // wrapped line are dropped.
        if (!paragraphStart)
            while (*p == ' ') ++p;
        if (!*p) return height;

        int n = 0, lineWidth = 0, tight = 0;
        bool lineDone = false;
        while (!lineDone) {
            // One space is the ordinary gap, counted through spaceWidth. Further spaces, like an
            // indent, lie between start and the word's end and so widen the word itself.
            if (!paragraphStart && *p == ' ') ++p;
            paragraphStart = false;
            const char* start = p;
            while (*p == ' ') ++p;
            p = WordEnd(p);
            int length = static_cast<int>(p - start);
            int wordWidth = DrawTextRun(start, length, 0, 0, colour, font, true);
            if (n > 0) lineWidth += spaceWidth;
            lineWidth += wordWidth;
            words[n++] = {start, length, wordWidth};
            if (lineWidth > width) {
                if (n == 1) {
                    // One word wider than the whole width: it stands alone on
                    // its line and overflows, so the layout always ends.
                    lineDone = true;
                    if (*p == '\n') {
                        paragraphStart = true;
                        ++p;
                    }
                } else {
                    if (lineWidth - width < n - 1) tight = -1;
                    --n;
                    // Rewinds to the word that did not fit, so the next line measures it again as
                    // its first. The space added before it stays in lineWidth.
                    p = words[n].start;
                    lineWidth -= words[n].width;
                    if (*p == '\n') ++p;
                    lineDone = true;
                }
            } else if (!*p || lineWidth == width || n == kMaxWordsPerLine) {
                lineDone = true;
            }
            if (!lineDone && *p == '\n') {
                lineDone = true;
                paragraphStart = true;
                ++p;
            }
        }

        if (!measureOnly) {
            int slack = width - lineWidth;
            int gaps = n - 1;
            int gap = spaceWidth + tight;
            // A width of 0 counts as full, which avoids the division.
            double fill = width != 0 ? static_cast<double>(lineWidth) / width : 1.0;
            bool justify = true;
            // Lines stay ragged when they hold one word, when they are both loose and under three
            // quarters full, or when they end the text with a full stop. With width 300, a line of
            // 200 in four words and a maxGap of 10, the extra gap is 33 and the fill 0.67, so it
            // is not stretched.
            if (gaps == 0)
                justify = false;
            else if (slack / gaps > maxGap && fill < 0.75)
                justify = false;
            else if (!*p && p > text && p[-1] == '.')
                justify = false;
            int penX = x;
            int lineY = y + height;
            for (int i = 0; i < n; ++i) {
                // The last word is set from the right edge, so rounding in the gaps before it
                // can't leave the margin uneven.
                if (justify && i == n - 1) penX = x + width - words[i].width;
                DrawTextRun(words[i].start, words[i].length, penX, lineY, colour, font, false);
                penX += words[i].width + gap;
                if (justify && gaps > 0) {
                    // Divides what is left by the gaps that are left: a slack of 7 over 3 gaps
                    // gives 2, 2 and 3. When the share rounds to 0, single pixels go to the first
                    // gaps, so 2 over 3 gives 1, 1 and 0.
                    int extra = slack / gaps;
                    if (extra == 0 && slack != 0) extra = 1;
                    --gaps;
                    slack -= extra;
                    penX += extra;
                }
            }
        }
        height += lineHeight;
    }
}
