// Renders the game's two bitmap fonts from TrueType faces: white glyphs on a
// transparent picture, and the matching glyph table as C++ source.
//
// Both tables hold 190 glyphs, codes 33-127, then the space, then 162-255,
// standing side by side in one row. Some glyph positions are fixed (texts
// laid out for these fonts rely on them); the widths of the glyphs between
// two fixed ones follow the face's own advances, scaled so they fill the gap
// exactly. The picture is the row folded onto lines of the picture's width,
// exactly as the font loader folds it.
//
// usage: font_gen <images folder> <generated header>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/common/picture_files.h"
#include "engine/font_fold.h"

namespace {

struct Anchor {
    int code;
    int left;
    int right;
};

struct FontSpec {
    const char* picture;    // file name without ".png"
    const char* tableName;  // name of the generated array
    const char* face;       // TrueType file
    int height;             // glyph height = line height
    int rowEnd;             // right edge of the last glyph
    std::vector<Anchor> anchors;
    int pictureWidth;
};

const FontSpec kFonts[] = {
    {"ruaarialbold", "kArialBoldGlyphRow", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 20, 1940,
     {{'!', 0, 5}, {'"', 5, 14}, {'A', 295, 308}, {'W', 566, 583}, {'a', 657, 667}, {' ', 955, 960},
      {255, 1930, 1940}},
     512},
    {"ruaBurweed27", "kBurweed27GlyphRow", "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf", 27,
     2364,
     {{'!', 0, 7}, {'A', 336, 353}, {'W', 651, 676}, {'a', 794, 805}, {' ', 1166, 1173}, {255, 2347, 2364}},
     512},
};

std::vector<int> GlyphCodes() {
    std::vector<int> codes;
    for (int c = 33; c <= 127; ++c) codes.push_back(c);
    codes.push_back(32);
    for (int c = 162; c <= 255; ++c) codes.push_back(c);
    return codes;
}

double Advance(FT_Face face, int code) {
    // Code 127 has no picture in Latin-1; it gets the width of a middle dot.
    FT_UInt index = FT_Get_Char_Index(face, code == 127 ? 0xB7 : static_cast<FT_ULong>(code));
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return 0;
    return face->glyph->advance.x / 64.0;
}

// Splits total into widths proportional to weights (largest remainders), each at least 1.
std::vector<int> Share(const std::vector<double>& weights, int total) {
    std::vector<int> out(weights.size(), 1);
    if (weights.empty()) return out;
    int spare = total - static_cast<int>(weights.size());
    double sum = 0;
    for (double w : weights) sum += std::max(w - 1.0, 0.0);
    std::vector<std::pair<double, size_t>> rest;
    int given = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        double exact = sum > 0 ? spare * std::max(weights[i] - 1.0, 0.0) / sum : double(spare) / weights.size();
        int whole = static_cast<int>(std::floor(exact));
        out[i] += whole;
        given += whole;
        rest.push_back({exact - whole, i});
    }
    std::stable_sort(rest.begin(), rest.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (int k = 0; k < spare - given; ++k) out[rest[static_cast<size_t>(k) % rest.size()].second] += 1;
    return out;
}

bool WriteRgbaPng(const std::string& path, int width, int height, const std::vector<uint8_t>& alpha) {
    // White glyphs; the picture's alpha is the glyphs' coverage.
    std::vector<uint8_t> rgba(alpha.size() * 4, 255);
    for (size_t i = 0; i < alpha.size(); ++i) rgba[i * 4 + 3] = alpha[i];
    return asset_files::WritePngRgba(path, width, height, rgba.data());
}

bool Generate(FT_Library library, const FontSpec& spec, const std::string& imagesDir, std::string* source) {
    FT_Face face;
    if (FT_New_Face(library, spec.face, 0, &face) != 0) {
        std::fprintf(stderr, "font_gen: cannot open %s\n", spec.face);
        return false;
    }
    const std::vector<int> codes = GlyphCodes();
    const int n = static_cast<int>(codes.size());

    // The pixel size whose natural row comes closest to the fixed row length.
    int size = 8;
    double best = 1e9;
    for (int s = 8; s <= 40; ++s) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(s));
        double row = 0;
        for (int c : codes) row += Advance(face, c);
        if (std::fabs(row - spec.rowEnd) < best) {
            best = std::fabs(row - spec.rowEnd);
            size = s;
        }
    }
    // Keep ascender plus descender inside the glyph height.
    while (size > 8) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
        int asc = static_cast<int>(std::ceil(face->size->metrics.ascender / 64.0));
        int desc = static_cast<int>(std::ceil(-face->size->metrics.descender / 64.0));
        if (asc + desc <= spec.height + 1) break;
        --size;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
    int ascender = static_cast<int>(std::lround(face->size->metrics.ascender / 64.0));
    int descender = static_cast<int>(std::lround(-face->size->metrics.descender / 64.0));
    int baseline = std::min(spec.height - 1, ascender + std::max(0, (spec.height - ascender - descender) / 2));

    std::vector<double> natural(n);
    for (int i = 0; i < n; ++i) natural[i] = Advance(face, codes[i]);

    // Widths: fixed glyphs as given, the rest shared out between the fixed ones.
    std::vector<int> left(n, -1), right(n, -1);
    for (const Anchor& a : spec.anchors) {
        int i = static_cast<int>(std::find(codes.begin(), codes.end(), a.code) - codes.begin());
        left[i] = a.left;
        right[i] = a.right;
    }
    int prevEnd = 0, start = 0;
    for (int i = 0; i <= n; ++i) {
        if (i < n && left[i] < 0) continue;
        int gapEnd = i < n ? left[i] : spec.rowEnd;
        std::vector<double> weights(natural.begin() + start, natural.begin() + i);
        std::vector<int> widths = Share(weights, gapEnd - prevEnd);
        int x = prevEnd;
        for (int k = start; k < i; ++k) {
            left[k] = x;
            x += widths[k - start];
            right[k] = x;
        }
        if (i < n) {
            prevEnd = right[i];
            start = i + 1;
        }
    }

    std::vector<ruaGlyphRecord> folded(n + 1);
    for (int i = 0; i < n; ++i) folded[i] = {codes[i], left[i], 0, right[i], spec.height};
    folded[n] = {0, 0, 0, 0, 0};
    FoldGlyphRow(folded.data(), spec.pictureWidth, spec.height);
    int pictureHeight = 0;
    for (int i = 0; i < n; ++i) pictureHeight = std::max(pictureHeight, folded[i].bottom);

    std::vector<uint8_t> alpha(static_cast<size_t>(spec.pictureWidth) * pictureHeight, 0);
    for (int i = 0; i < n; ++i) {
        const ruaGlyphRecord& cell = folded[i];
        int code = codes[i] == 127 ? 0xB7 : codes[i];
        if (code == 32) continue;
        FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL))
            continue;
        const FT_Bitmap& bm = face->glyph->bitmap;
        int cellWidth = cell.right - cell.left;
        int penX = cell.left + static_cast<int>(std::lround((cellWidth - natural[i]) / 2.0));
        int ox = penX + face->glyph->bitmap_left;
        int oy = cell.top + baseline - face->glyph->bitmap_top;
        for (unsigned r = 0; r < bm.rows; ++r) {
            for (unsigned c = 0; c < bm.width; ++c) {
                int x = ox + static_cast<int>(c), y = oy + static_cast<int>(r);
                if (x < cell.left || x >= cell.right || y < cell.top || y >= cell.bottom) continue;
                uint8_t v = bm.buffer[r * bm.pitch + c];
                uint8_t& dst = alpha[static_cast<size_t>(y) * spec.pictureWidth + x];
                dst = std::max(dst, v);
            }
        }
    }
    FT_Done_Face(face);
    if (!WriteRgbaPng(imagesDir + "/" + spec.picture + ".png", spec.pictureWidth, pictureHeight, alpha)) {
        std::fprintf(stderr, "font_gen: cannot write %s\n", spec.picture);
        return false;
    }

    // The table in row coordinates, as the game passes it to the loader;
    // codes above 127 as signed bytes.
    *source += "// The glyph row of \"" + std::string(spec.picture) + "\".\n";
    *source += "inline constexpr int32_t " + std::string(spec.tableName) + "[][5] = {\n";
    for (int i = 0; i < n; ++i) {
        int code = codes[i] > 127 ? codes[i] - 256 : codes[i];
        char line[96];
        std::snprintf(line, sizeof(line), "    {%d, %d, 0, %d, %d},\n", code, left[i], right[i], spec.height);
        *source += line;
    }
    *source += "    {0, 0, 0, 0, 0},\n};\n\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: font_gen <images folder> <generated header>\n");
        return 2;
    }
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) return 1;
    std::string source =
        "#pragma once\n// Made by the font generator; do not edit.\n#include <cstdint>\n\n";
    for (const FontSpec& spec : kFonts)
        if (!Generate(library, spec, argv[1], &source)) return 1;
    FT_Done_FreeType(library);
    FILE* out = std::fopen(argv[2], "wb");
    if (!out || std::fwrite(source.data(), 1, source.size(), out) != source.size()) return 1;
    return std::fclose(out) == 0 ? 0 : 1;
}
