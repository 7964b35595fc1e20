#pragma once
// Bitmap fonts: one picture with every glyph and a glyph table, given by the
// caller, saying where each character's glyph lies. The font measures texts,
// breaks them into lines and keeps recoloured copies of its picture; the
// display draws the glyphs.
#include <cstddef>
#include <cstdint>

#include "engine/font_fold.h"
#include "engine/types.h"

class ruaFontImpl;
namespace plat {
class SurfaceRGBA;
}

class ruaFont {
public:
    ruaFont();
    virtual ~ruaFont();
    ruaFont(const ruaFont&) = delete;
    ruaFont& operator=(const ruaFont&) = delete;

    // Loads "<name>" (".png" added when the name has no dot) and folds the
    // table onto the picture's lines, in place; the table must outlive the
    // font. A missing picture is fatal: it is logged and the program ends.
    bool Load(const char* imageName, ruaGlyphRecord* glyphs, int spacing);

    int GetTextWidth(const char* text);
    int GetTextWidth(const char16_t* text);
    int GetNumberWidth(int n);
    int GetTextHeight(const char* text);
    int GetTextHeight(const char16_t* text);
    int GetWrappedTextHeight(const char* text, int width);
    int GetWrappedTextHeight(const char16_t* text, int width);
    // Copies the next line that fits width into line (at most max characters
    // and never more than lineSize - 1) and returns where the line after it
    // starts; null for a font without picture.
    const char* WrapLine(const char* text, char* line, size_t lineSize, int max, int width, bool* paragraphEnd);
    const char16_t* WrapLine(const char16_t* text, char16_t* line, size_t lineSize, int max, int width,
                             bool* paragraphEnd);
    // The picture recoloured to the colour's red, green and blue (white: the picture itself).
    plat::SurfaceRGBA* GetColouredSurface(const ruaColor& colour);
    ruaRect& LookupGlyph(int code, ruaRect& out);
    void SetSpacing(int spacing);

    int GetSpacing() const;
    int GetLineHeight() const;
    bool HasImage() const;

private:
    ruaFontImpl* impl_;
};
