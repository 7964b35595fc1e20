/*
 * Creates the string table on first use and expands its templates into a caller's buffer. The
 * maker and deleter of the default font live outside the manager, so they can be installed before
 * it exists and stay in place after Destroy. FormatString walks a template from brace to brace,
 * copying plain runs and replacing placeholders, and ends with a tail copy that also makes the cut
 * when space runs out.
 */
#include "game/text_manager.h"

#include <cstdio>
#include <cstring>

#include "game/string_table.h"

namespace {
CTextManager* g_textManager = nullptr;
CTextManager::FontMaker g_fontMaker = nullptr;
CTextManager::FontDeleter g_fontDeleter = nullptr;
}  // namespace

CTextManager* CTextManager::GetInstance() {
    if (!g_textManager) g_textManager = new CTextManager;
    return g_textManager;
}

void CTextManager::Destroy() {
    delete g_textManager;
    g_textManager = nullptr;
}

void CTextManager::SetDefaultFontMaker(FontMaker make, FontDeleter destroy) {
    g_fontMaker = make;
    g_fontDeleter = destroy;
}

CTextManager::CTextManager() : table_(new CStringTable) {}

CTextManager::~CTextManager() {
    delete table_;
    if (defaultFont_ && g_fontDeleter) g_fontDeleter(defaultFont_);
    defaultFont_ = nullptr;
}

void CTextManager::CreateDefaultFont() {
    if (!defaultFont_ && g_fontMaker) defaultFont_ = g_fontMaker();
}

const char* CTextManager::GetString(int id) const { return table_->Lookup(id); }

char* CTextManager::FormatString(char* out, int size, int id, const char* name, bool firstForm, int number,
                                 const char* name2, bool firstForm2) const {
    if (!out || size <= 0) return out;
    const char* src = table_->Lookup(id);
    // One byte is held back for the NUL. written never exceeds limit, so limit - written cannot
    // wrap below zero.
    const size_t limit = static_cast<size_t>(size) - 1;
    size_t written = 0;
    char numberText[16];

    for (;;) {
        if (*src == '\0') break;
        const char* b = std::strchr(src, '{');
        if (!b) break;
        size_t run = static_cast<size_t>(b - src);
        if (run > 0) {
            // Leaving src at the start of the run lets the tail copy take the part that fits.
            if (written + run > limit) break;
            std::memcpy(out + written, src, run);
            written += run;
            src = b;
        }

        const char* piece = nullptr;
        size_t pieceLen = 0;
        const char* next = nullptr;
        // The closing brace in the compared text keeps {name2} from matching here. With a null
        // name the placeholder stays in the output as written.
        if (name && std::strncmp(b, "{name}", 6) == 0) {
            piece = name;
            pieceLen = std::strlen(name);
            next = b + 6;
        } else if (name2 && std::strncmp(b, "{name2}", 7) == 0) {
            piece = name2;
            pieceLen = std::strlen(name2);
            next = b + 7;
        } else if (std::strncmp(b, "{award}", 7) == 0) {
            std::snprintf(numberText, sizeof(numberText), "%d", number);
            piece = numberText;
            pieceLen = std::strlen(numberText);
            next = b + 7;
        } else {
            const char* s = std::strchr(b + 1, '/');
            const char* c = std::strchr(b + 1, '}');
            const char* t = std::strstr(b + 1, "/2/");
            // This test comes before the single slash, since {he/2/she} would pass that one too
            // and yield 2/she as its second form.
            if (t && c && t < c) {
                // s is at or before t, so both forms lie inside the braces.
                if (firstForm2) {
                    piece = b + 1;
                    pieceLen = static_cast<size_t>(s - piece);
                } else {
                    piece = s + 3;
                    pieceLen = piece <= c ? static_cast<size_t>(c - piece) : 0;
                }
                next = c + 1;
            } else if (s && c && s < c) {
                if (firstForm) {
                    piece = b + 1;
                    pieceLen = static_cast<size_t>(s - piece);
                } else {
                    piece = s + 1;
                    pieceLen = static_cast<size_t>(c - piece);
                }
                next = c + 1;
            } else {
                // An unmatched brace is copied as one character, so the loop moves on and later
                // placeholders still expand.
                piece = b;
                pieceLen = 1;
                next = b + 1;
            }
        }

        // src still points at the brace, so the tail shows the raw placeholder: with size 10, the
        // text Hi {name}! and the name Alexander, 3 + 9 exceeds 9 and the result is Hi {name}.
        if (written + pieceLen > limit) break;
        std::memcpy(out + written, piece, pieceLen);
        written += pieceLen;
        src = next;
    }

    size_t rest = std::strlen(src);
    if (rest > limit - written) rest = limit - written;
    std::memcpy(out + written, src, rest);
    out[written + rest] = '\0';
    return out;
}
