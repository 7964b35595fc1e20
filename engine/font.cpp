/*
 * Turns character codes into glyph rectangles and builds text measuring, line wrapping and
 * recoloured pictures on that lookup. Load must come first: it reads the picture, adjusts the
 * caller's glyph table and fills the index that Lookup uses for codes below 256. Until picture and
 * table are both there, widths are 0 and wrapping returns null. Spacing is read afresh by each
 * measurement, while recoloured pictures are kept in a list until the font is destroyed.
 */
#include "engine/font.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/game.h"
#include "engine/image.h"
#include "engine/log.h"
#include "platform/gfx/surface.h"

namespace {

// A node of the font's singly linked list; it owns its surface, and the list's owner deletes the
// nodes.
struct ColouredCopy {
    ruaColor colour;
    std::unique_ptr<plat::SurfaceRGBA> surface;
    ColouredCopy* next;
};

}  // namespace

class ruaFontImpl {
public:
    std::unique_ptr<ruaSurface> image;
    int32_t spacing = 0;
    int32_t lineHeight = 0;
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    // Belongs to the caller and is not freed here; a record with code 0 ends it.
    ruaGlyphRecord* glyphs = nullptr;
    // Record index for each 8-bit code. 0 is the first record, which also stands in for characters
    // the table lacks.
    int32_t codeToGlyph[256] = {};
    ColouredCopy* colouredCopies = nullptr;

    ~ruaFontImpl() {
        while (colouredCopies) {
            ColouredCopy* next = colouredCopies->next;
            delete colouredCopies;
            colouredCopies = next;
        }
    }

    // A picture that failed to decode leaves both sizes 0, so it counts as not loaded even though
    // the image object exists.
    bool Loaded() const { return image && imageWidth != 0 && imageHeight != 0 && glyphs; }

    int GlyphWidth(int code) const {
        ruaRect r;
        Lookup(code, r);
        return r.right - r.left;
    }

    // Codes below 256 go through codeToGlyph, negative ones by their low byte, so -23 reads entry
    // 233. Larger codes are themselves record indexes once the top bit of 16 is dropped: 0x8005
    // takes record 5.
    void Lookup(int code, ruaRect& out) const {
        if (!glyphs) {
            out = ruaRect();
            return;
        }
        int index;
        if (code < 0) {
            index = codeToGlyph[code & 255];
        } else if (code >= 256) {
            index = code & 0x7FFF;
            // Only indexes inside the table address a record; others take the first.
            int count = 0;
            while (count < kMaxGlyphRecords && glyphs[count].code != 0) ++count;
            if (index >= count) index = 0;
        } else {
            index = codeToGlyph[code];
        }
        const ruaGlyphRecord& g = glyphs[index];
        out = ruaRect(g.left, g.top, g.right, g.bottom);
    }

    // Width of the widest line, without the spacing after its last glyph: widths 6 and 7 with
    // spacing 1 add up to 15 and give 14.
    template <typename Char>
    int TextWidth(const Char* text) const {
        if (!Loaded() || !text) return 0;
        int current = 0, widest = 0;
        for (const Char* p = text; *p; ++p) {
            if (*p == '\n') {
                if (current > widest) widest = current;
                current = 0;
            } else {
                current += GlyphWidth(CodeOf(*p)) + spacing;
            }
        }
        if (current > widest) widest = current;
        // An empty text stays at 0 instead of becoming minus the spacing.
        if (widest != 0) widest -= spacing;
        return widest;
    }

    // Each newline adds a line, even one at the very end; an empty or null text counts as one
    // line.
    template <typename Char>
    int TextHeight(const Char* text) const {
        if (!text || !Loaded()) return lineHeight;
        int lines = 1;
        for (const Char* p = text; *p; ++p)
            if (*p == '\n') ++lines;
        return lineHeight * lines;
    }

    static int CodeOf(char c) { return static_cast<unsigned char>(c); }
    static int CodeOf(char16_t c) { return c; }

    // Copies characters until the line is too wide or full, then lets BreakLine go back to a word
    // boundary. A single newline is treated as a space, and two in a row end the paragraph.
    // Leading and repeated spaces are dropped, so the line can be shorter than the source it
    // covers.
    template <typename Char>
    const Char* Wrap(const Char* text, Char* line, size_t lineSize, int max, int width, bool* paragraphEnd) const {
        bool ignored = false;
        bool& paraEnd = paragraphEnd ? *paragraphEnd : ignored;
        paraEnd = false;
        if (!Loaded() || !text || !line || lineSize == 0) return nullptr;
        // The buffer's size bounds the line whatever max says.
        size_t limit = lineSize - 1;
        // A negative max means no limit but the buffer, which keeps one place for the terminator.
        if (max >= 0 && static_cast<size_t>(max) < limit) limit = static_cast<size_t>(max);
        size_t count = 0;
        int lineWidth = 0;
        bool prevNewline = false;
        const Char* p = text;
        for (;;) {
            Char c = *p;
            if (c == 0) break;
            Char written;
            if (c == '\n') {
                ++p;
                // Both newlines are consumed before the break, so the next call starts after the
                // blank line.
                if (prevNewline) {
                    paraEnd = true;
                    break;
                }
                prevNewline = true;
                if (count == 0 || line[count - 1] == ' ') continue;
                written = ' ';
            } else {
                // Anything between two newlines, even a space, stops them from ending the
                // paragraph.
                prevNewline = false;
                ++p;
                if (c == ' ' && (count == 0 || line[count - 1] == ' ')) continue;
                written = c;
            }
            // A line that fills up returns below, so this is reached only when the limit is 0. The
            // line is then empty and the returned pointer still stands at the unread character.
            if (count >= limit) {
                // No room even for this character: give it back and break.
                --p;
                return BreakLine(line, count, p, limit);
            }
            line[count++] = written;
            lineWidth += GlyphWidth(CodeOf(written)) + spacing;
            // The character that goes over is already in the line; BreakLine takes it back along
            // with the rest of its word.
            if (lineWidth > width || count == limit) return BreakLine(line, count, p, limit);
        }
        line[count] = 0;
        return p;
    }

    // Ends the line at its last space, so the next line starts with the word
    // that did not fit. A word with no space before it is wider than the whole
    // width: it stays on this line in full and overflows, so every layout ends.
    template <typename Char>
    static const Char* BreakLine(Char* line, size_t count, const Char* p, size_t limit) {
        // Line and source step back together. That works because characters after the last space
        // were copied one for one; skipped spaces all lie before them. If "one two" overflows at
        // the t, the line becomes "one" and the result points at "two".
        size_t i = count;
        const Char* q = p;
        while (i > 0 && line[i - 1] != ' ') {
            --i;
            --q;
        }
        if (i > 0) {
            line[i - 1] = 0;
            return q;
        }
        while (*p && *p != ' ' && *p != '\n' && count < limit) line[count++] = *p++;
        line[count] = 0;
        return p;
    }
};

ruaFont::ruaFont() : impl_(new ruaFontImpl) {}
ruaFont::~ruaFont() { delete impl_; }

// Changes the caller's records in place, so the table must be writable. Returns true only with a
// table and a picture of non-zero size.
bool ruaFont::Load(const char* imageName, ruaGlyphRecord* glyphs, int spacing) {
    impl_->spacing = spacing;
    impl_->glyphs = glyphs;
    std::string name = imageName ? imageName : "";
    if (name.find('.') == std::string::npos) name += ".png";
    if (name.size() > 259) name.resize(259);
    if (!imageFileExists(name.c_str())) {
        ruaLog* log = ruaLog::Get();
        log->Open();
        ruaGame* game = ruaGame::Get();
        std::string path = game ? game->GetImagePath(name.c_str()) : name;
        log->Printf("Font Image not found: %s\n", path.c_str());
        log->Close();
        std::exit(1);
    }
    impl_->image = std::make_unique<ruaSurface>(name.c_str());
    plat::SurfaceRGBA* rgba = impl_->image->GetRgbaSurface();
    // Without pixels the sizes become 0, which makes Loaded false.
    impl_->imageWidth = rgba ? rgba->Width() : 0;
    impl_->imageHeight = rgba ? rgba->Height() : 0;
    if (!glyphs) return false;
    // The first record's height serves for every line, so it has to be known before the fold,
    // which takes it as an argument.
    impl_->lineHeight = glyphs[0].bottom - glyphs[0].top;
    FoldGlyphRow(glyphs, impl_->imageWidth, impl_->lineHeight);
    // Codes written as signed chars become 128 to 255, so that the search below, which runs from 0
    // to 255, can find them.
    for (int i = 0; glyphs[i].code != 0; ++i)
        if (glyphs[i].code < 0) glyphs[i].code &= 255;
    for (int c = 0; c < 256; ++c) {
        impl_->codeToGlyph[c] = 0;
        for (int i = 0; glyphs[i].code != 0; ++i) {
            // The first match wins when a code appears twice.
            if (glyphs[i].code == c) {
                impl_->codeToGlyph[c] = i;
                break;
            }
        }
    }
    return impl_->imageWidth != 0 && impl_->imageHeight != 0;
}

int ruaFont::GetTextWidth(const char* text) { return impl_->TextWidth(text); }
int ruaFont::GetTextWidth(const char16_t* text) { return impl_->TextWidth(text); }

int ruaFont::GetNumberWidth(int n) {
    // The longest int, -2147483648, takes 12 bytes with its terminator.
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%d", n);
    return GetTextWidth(buf);
}

int ruaFont::GetTextHeight(const char* text) { return impl_->TextHeight(text); }
int ruaFont::GetTextHeight(const char16_t* text) { return impl_->TextHeight(text); }

namespace {
// Wraps the text just as a caller of WrapLine would and counts the lines, with one more for each
// paragraph end: "a", two newlines and "b" make three. A null or empty text is one line high, but
// a font without picture gives 0 for any text that isn't null.
template <typename Char>
int WrappedHeight(ruaFont& font, const Char* text, int width, int lineHeight) {
    if (!text) return lineHeight;
    Char line[201];
    int height = 0;
    const Char* p = text;
    do {
        bool paragraphEnd = false;
        const Char* next = font.WrapLine(p, line, sizeof(line) / sizeof(line[0]), 200, width, &paragraphEnd);
        if (!next) return height;
        height += lineHeight;
        if (paragraphEnd) height += lineHeight;
        // A line that took nothing would never end the text.
        if (next == p) break;
        p = next;
    } while (*p);
    return height;
}
}  // namespace

int ruaFont::GetWrappedTextHeight(const char* text, int width) {
    return WrappedHeight(*this, text, width, impl_->lineHeight);
}
int ruaFont::GetWrappedTextHeight(const char16_t* text, int width) {
    return WrappedHeight(*this, text, width, impl_->lineHeight);
}

const char* ruaFont::WrapLine(const char* text, char* line, size_t lineSize, int max, int width,
                              bool* paragraphEnd) {
    return impl_->Wrap(text, line, lineSize, max, width, paragraphEnd);
}
const char16_t* ruaFont::WrapLine(const char16_t* text, char16_t* line, size_t lineSize, int max, int width,
                                  bool* paragraphEnd) {
    return impl_->Wrap(text, line, lineSize, max, width, paragraphEnd);
}

// The surface stays the font's own, so callers must not free it. Alpha plays no part in the
// search, as it is applied when drawing; colours that differ only in alpha share one copy.
plat::SurfaceRGBA* ruaFont::GetColouredSurface(const ruaColor& colour) {
    if (!impl_->image) return nullptr;
    plat::SurfaceRGBA* own = impl_->image->GetRgbaSurface();
    if (!own) return nullptr;
    if (colour.r == 255 && colour.g == 255 && colour.b == 255) return own;
    for (ColouredCopy* c = impl_->colouredCopies; c; c = c->next)
        if (c->colour.r == colour.r && c->colour.g == colour.g && c->colour.b == colour.b) return c->surface.get();
    auto copy = std::make_unique<plat::SurfaceRGBA>(own->Width(), own->Height());
    // Packs red into the top 5 bits, green into the next 6 and blue into 5 more: (255, 128, 0)
    // becomes 0xFC000000. The low byte is left free for the picture's own, which carries the glyph
    // shapes over.
    uint32_t rgb = static_cast<uint32_t>(colour.r >> 3) << 27 | static_cast<uint32_t>(colour.g >> 2) << 21 |
                   static_cast<uint32_t>(colour.b >> 3) << 16;
    const size_t n = static_cast<size_t>(own->Width()) * own->Height();
    const uint32_t* src = static_cast<const plat::SurfaceRGBA*>(own)->Pixels();
    uint32_t* dst = copy->Pixels();
    for (size_t i = 0; i < n; ++i) dst[i] = rgb | (src[i] & 0xFF);
    // New copies go to the front and none is removed before the destructor, so surfaces handed out
    // earlier remain valid. Each new colour therefore costs a whole picture of memory for the
    // font's lifetime.
    impl_->colouredCopies = new ColouredCopy{colour, std::move(copy), impl_->colouredCopies};
    return impl_->colouredCopies->surface.get();
}

// Returns the caller's own rectangle, so the call can be used inside an expression.
ruaRect& ruaFont::LookupGlyph(int code, ruaRect& out) {
    impl_->Lookup(code, out);
    return out;
}

void ruaFont::SetSpacing(int spacing) { impl_->spacing = spacing; }
int ruaFont::GetSpacing() const { return impl_->spacing; }
int ruaFont::GetLineHeight() const { return impl_->lineHeight; }
// Also false when the glyph table is missing, so drawing code needs no separate test for it.
bool ruaFont::HasImage() const { return impl_->Loaded(); }
