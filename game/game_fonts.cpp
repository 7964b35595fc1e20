/*
 * Fills each font's own glyph array from its constant table, then loads the picture, which needs
 * the filled array.
 */
#include "game/game_fonts.h"

#include "fonts/glyph_tables.h"

namespace {
template <size_t N>
void CopyRow(const int32_t (&row)[N][5], ruaGlyphRecord* out) {
    // N comes from the table itself, so another row count does not compile.
    static_assert(N == 191, "190 glyphs and the end record");
    for (size_t i = 0; i < N; ++i) out[i] = {row[i][0], row[i][1], row[i][2], row[i][3], row[i][4]};
}
}  // namespace

CArialBoldFont::CArialBoldFont() {
    CopyRow(kArialBoldGlyphRow, glyphs_);
    Load("ruaarialbold", glyphs_, 0);
}

CBurweed27Font::CBurweed27Font() {
    CopyRow(kBurweed27GlyphRow, glyphs_);
    Load("ruaBurweed27", glyphs_, 0);
}
