#pragma once
// Small helpers for the 16-bit wide texts of the controls. Counts are in
// characters; a buffer of n characters includes its terminator.
#include <cstddef>

// Copies src until its terminator or until n characters have been copied;
// when n were copied the last one is replaced by the terminator. A null src
// copies nothing (an empty text); n below 1 writes nothing.
void wideCopy(char16_t* dest, const char16_t* src, int n);
// The same from an 8-bit (Latin-1) source: each byte becomes the wide
// character of the same code.
void wideCopyFromNarrow(char16_t* dest, const char* src, int n);
// Appends src behind dest's text; the whole stays within n characters and is
// terminated as by wideCopy.
void wideAppend(char16_t* dest, const char16_t* src, int n);
void wideAppendNarrow(char16_t* dest, const char* src, int n);
// Characters before the terminator (0 for null).
int wideLength(const char16_t* s);
// The difference of the first characters that differ (0 when equal).
int wideCompare(const char16_t* a, const char16_t* b);
// The first character equal to c (taken as Latin-1), or null.
const char16_t* wideFindChar(const char16_t* s, char c);
char16_t* wideFindChar(char16_t* s, char c);
