/*
 * Builds message text by walking a pattern once and replacing marker characters with strings from
 * the text manager, the caller's name or a formatted number. The three public Compose variants
 * differ only in the name they hand to ComposeVia, which expands the template in a stack buffer
 * and copies the result out. ExpandPronouns is a separate walk with its own markers. Both walks
 * write through Append, which advances one shared write position and cuts at the end of the
 * buffer.
 */
#include "game/message_composer.h"

#include <cstdio>
#include <cstring>

#include "engine/display.h"
#include "engine/game.h"
#include "game/game.h"
#include "game/text_manager.h"

namespace {

CMessageComposer* g_composer = nullptr;

constexpr int kTemplateId = 1229;
constexpr int kFirstNameId = 1227;
constexpr int kSecondNameId = 1228;
constexpr int kCountWordSomeId = 1230;
constexpr int kCountWordNoneId = 1231;

// Appends text to out at *w, never past outSize - 1 characters.
void Append(char* out, size_t outSize, size_t* w, const char* text) {
    // A null text adds nothing, so a marker with a null name simply disappears from the message.
    if (!text) return;
    size_t len = std::strlen(text);
    // Callers keep outSize above 0 and *w at most outSize - 1, so this unsigned subtraction cannot
    // wrap. With outSize 10 and *w 7, room is 2 and the last byte stays free for the terminator.
    size_t room = outSize - 1 - *w;
    if (len > room) len = room;
    std::memcpy(out + *w, text, len);
    *w += len;
}

}  // namespace

CMessageComposer* CMessageComposer::GetInstance() {
    if (!g_composer) g_composer = new CMessageComposer;
    return g_composer;
}

// The next GetInstance builds a new composer and fetches its game, text manager and display again;
// pointers from before this call dangle.
void CMessageComposer::Destroy() {
    delete g_composer;
    g_composer = nullptr;
}

CMessageComposer::CMessageComposer()
    : game_(dynamic_cast<CGame*>(ruaGame::Get())),
      textManager_(CTextManager::GetInstance()),
      display_(ruaDisplay::Get()) {}

char* CMessageComposer::Compose(char* out, size_t outSize, int count, const char* name, int number) {
    if (!out || outSize == 0) return out;
    const char* pattern = textManager_->GetString(kTemplateId);
    char numberText[16];
    std::snprintf(numberText, sizeof(numberText), "%i", number);
    // The count is not printed; it only picks the word, and zero or a negative count takes text
    // 1231.
    const char* countWord = textManager_->GetString(count > 0 ? kCountWordSomeId : kCountWordNoneId);
    size_t w = 0;
    char one[2] = {0, 0};
    // Only the pattern is scanned, so an '@' inside an inserted name stays an '@'.
    for (const char* p = pattern; *p && w < outSize - 1; ++p) {
        switch (*p) {
            case '|': Append(out, outSize, &w, countWord); break;
            case '~': Append(out, outSize, &w, name); break;
            case '@': Append(out, outSize, &w, numberText); break;
            default:
                one[0] = *p;
                Append(out, outSize, &w, one);
        }
    }
    out[w] = '\0';
    return out;
}

char* CMessageComposer::ComposeVia(char* out, size_t outSize, int count, int number, const char* name) {
    // Because the text is built here first, it is cut at 999 characters even when out is larger.
    char work[kWorkSize];
    Compose(work, sizeof(work), count, name, number);
    if (out && outSize) {
        std::snprintf(out, outSize, "%s", work);
    }
    return out;
}

char* CMessageComposer::ComposeFrom1227(char* out, size_t outSize, int count, int number) {
    return ComposeVia(out, outSize, count, number, textManager_->GetString(kFirstNameId));
}

char* CMessageComposer::ComposeFrom1228(char* out, size_t outSize, int count, int number) {
    return ComposeVia(out, outSize, count, number, textManager_->GetString(kSecondNameId));
}

char* CMessageComposer::ComposeNamed(char* out, size_t outSize, int count, int number, const char* name) {
    return ComposeVia(out, outSize, count, number, name);
}

char* CMessageComposer::ExpandPronouns(char* out, size_t outSize, const char* pattern, const char* name,
                                        bool female) {
    if (!out || outSize == 0) return out;
    size_t w = 0;
    char one[2] = {0, 0};
    for (const char* p = pattern ? pattern : ""; *p && w < outSize - 1; ++p) {
        switch (*p) {
            case '^': Append(out, outSize, &w, textManager_->GetString(female ? 406 : 405)); break;
            case '&': Append(out, outSize, &w, textManager_->GetString(female ? 404 : 403)); break;
            case '+': Append(out, outSize, &w, textManager_->GetString(female ? 408 : 407)); break;
            case '*': Append(out, outSize, &w, name); break;
            default:
                one[0] = *p;
                Append(out, outSize, &w, one);
        }
    }
    out[w] = '\0';
    return out;
}
