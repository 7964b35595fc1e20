#pragma once
// Builds a message from a template text by single-character markers: '|' the
// count word, '~' the name, '@' the number; '^' he/she, '&' He/She, '+'
// him/her and '*' the name. Every expansion is bounded by the size of out.
#include <cstddef>

class CGame;
class CTextManager;
class ruaDisplay;

class CMessageComposer {
public:
    static constexpr size_t kWorkSize = 1000;

    static CMessageComposer* GetInstance();
    static void Destroy();

    // Expands the template (text 1229) into out (outSize bytes, NUL included).
    char* Compose(char* out, size_t outSize, int count, const char* name, int number);
    // Compose with the text of 1227 or 1228, or with the given name, as the
    // name; composed in a work buffer of kWorkSize characters, then copied.
    char* ComposeFrom1227(char* out, size_t outSize, int count, int number);
    char* ComposeFrom1228(char* out, size_t outSize, int count, int number);
    char* ComposeNamed(char* out, size_t outSize, int count, int number, const char* name);
    // Expands pronoun markers of pattern into out.
    char* ExpandPronouns(char* out, size_t outSize, const char* pattern, const char* name, bool female);

private:
    CMessageComposer();
    ~CMessageComposer() = default;
    CMessageComposer(const CMessageComposer&) = delete;
    CMessageComposer& operator=(const CMessageComposer&) = delete;

    char* ComposeVia(char* out, size_t outSize, int count, int number, const char* name);

    CGame* game_;
    CTextManager* textManager_;
    ruaDisplay* display_;
};
