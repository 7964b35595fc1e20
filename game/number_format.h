#pragma once
// Fills a text of the table with the numbers its caller has, safely whatever
// the text holds. A replacement text from the localisation file is not code:
// it may carry a conversion the caller has no argument for, or one of another
// type. Only integer conversions (%d or %i, with flags and a width) are
// filled, in order, as long as numbers remain; "%%" gives a percent sign;
// every other '%' shows as it stands. The result is always cut to the buffer
// and terminated.
#include <cstddef>
#include <initializer_list>

// out receives at most size - 1 characters and a NUL (nothing for size 0).
// Returns out.
char* FormatNumbers(char* out, size_t size, const char* format, const int* numbers, int count);

inline char* FormatNumbers(char* out, size_t size, const char* format, std::initializer_list<int> numbers) {
    return FormatNumbers(out, size, format, numbers.begin(), static_cast<int>(numbers.size()));
}
