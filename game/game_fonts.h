#pragma once
// The game's two bitmap fonts, each loaded from its picture and glyph table
// when constructed.
#include "engine/font.h"

// The bold sans of most screens and dialogs (the text manager's default font).
class CArialBoldFont : public ruaFont {
public:
    CArialBoldFont();

private:
    // The loader folds the table in place, so every font keeps its own copy.
    ruaGlyphRecord glyphs_[191];
};

// The display's default font, a playful display face.
class CBurweed27Font : public ruaFont {
public:
    CBurweed27Font();

private:
    ruaGlyphRecord glyphs_[191];
};
