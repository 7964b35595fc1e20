#pragma once
// How a font's long row of glyphs is folded onto the lines of its picture:
// a glyph that would cross the picture's right edge starts the next line at
// x = 0, one line height plus one pixel lower. The font loader folds the
// caller's table this way, and the font generator places each glyph's pixels
// where the fold will look for them.
#include <cstdint>

struct ruaGlyphRecord {
    int32_t code;
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

inline constexpr int kMaxGlyphRecords = 256;

// Folds the records up to the end record (code 0) or 256 records, in place.
inline void FoldGlyphRow(ruaGlyphRecord* glyphs, int32_t imageWidth, int32_t lineHeight) {
    int32_t shiftX = 0;
    int32_t shiftY = 0;
    for (int i = 0; i < kMaxGlyphRecords && glyphs[i].code != 0; ++i) {
        ruaGlyphRecord& g = glyphs[i];
        g.left -= shiftX;
        g.right -= shiftX;
        g.top += shiftY;
        g.bottom += shiftY;
        if (g.right > imageWidth) {
            shiftX += g.left;
            shiftY += lineHeight + 1;
            g.right -= g.left;
            g.left = 0;
            g.top += lineHeight + 1;
            g.bottom += lineHeight + 1;
        }
    }
}
