#pragma once
// Reader of settings files in the classic profile format:
//   [section]
//   key = value      ; a line starting with ';' is a comment
// Section and key names compare without regard to case, blanks around names
// and values are trimmed, a value in matching quotes loses them, and the first
// occurrence of a key wins. A missing file, section or key gives the default.
#include <cstddef>
#include <string>

namespace plat {

// Copies the value (or the default) into buffer, at most size - 1 characters
// and always terminated (nothing is written when size is 0). Returns the
// number of characters copied.
size_t ProfileString(const std::string& path, const char* section, const char* key,
                     const char* defaultValue, char* buffer, size_t size);

// The value's leading decimal number (an optional sign, then digits; a value
// without digits is 0), or the default when the key is missing.
int ProfileInt(const std::string& path, const char* section, const char* key, int defaultValue);

}  // namespace plat
