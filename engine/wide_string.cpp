/*
 * Bounded copying and appending, plus length, comparison and search, for 16-bit texts. Two
 * templates serve both 8-bit and wide sources, and an append is a copy into the room left behind
 * the existing text.
 */
#include "engine/wide_string.h"

namespace {

template <typename Char>
char16_t Widen(Char c) {
    // Going through unsigned char avoids sign extension: byte 0xE9 becomes 0x00E9, not 0xFFE9
    // where char is signed.
    if constexpr (sizeof(Char) == 1)
        return static_cast<char16_t>(static_cast<unsigned char>(c));
    else
        return c;
}

template <typename Char>
void CopyBounded(char16_t* dest, const Char* src, int n) {
    if (!dest || n < 1) return;
    int i = 0;
    if (src)
        for (; i < n && src[i]; ++i) dest[i] = Widen(src[i]);
    // With n 4, "abc" ends at index 3 untouched, while "abcd" loses its last character to the
    // terminator.
    dest[i < n ? i : n - 1] = 0;
}

template <typename Char>
void AppendBounded(char16_t* dest, const Char* src, int n) {
    if (!dest || n < 1) return;
    int length = 0;
    while (length < n && dest[length]) ++length;
    // No terminator within n: the text is cut to n - 1 characters and nothing is appended.
    if (length >= n) {
        dest[n - 1] = 0;
        return;
    }
    CopyBounded(dest + length, src, n - length);
}

}  // namespace

void wideCopy(char16_t* dest, const char16_t* src, int n) { CopyBounded(dest, src, n); }
void wideCopyFromNarrow(char16_t* dest, const char* src, int n) { CopyBounded(dest, src, n); }
void wideAppend(char16_t* dest, const char16_t* src, int n) { AppendBounded(dest, src, n); }
void wideAppendNarrow(char16_t* dest, const char* src, int n) { AppendBounded(dest, src, n); }

int wideLength(const char16_t* s) {
    if (!s) return 0;
    int n = 0;
    while (s[n]) ++n;
    return n;
}

int wideCompare(const char16_t* a, const char16_t* b) {
    // Null sorts before any text, even an empty one; two nulls are equal.
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return static_cast<int>(*a) - static_cast<int>(*b);
}

const char16_t* wideFindChar(const char16_t* s, char c) {
    if (!s) return nullptr;
    char16_t w = Widen(c);
    for (; *s; ++s)
        if (*s == w) return s;
    return nullptr;
}

char16_t* wideFindChar(char16_t* s, char c) {
    return const_cast<char16_t*>(wideFindChar(static_cast<const char16_t*>(s), c));
}
