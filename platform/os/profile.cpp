/*
 * Looks up one key in an INI-style text file, with no cache between calls. FindValue scans line by
 * line and returns the first match in a section of the wanted name, so a section that appears
 * twice is searched in both places. ProfileString copies the result into the caller's buffer and
 * ProfileInt parses it as a decimal number; both use the default only when no entry is found.
 */
#include "platform/os/profile.h"

#include <cctype>
#include <climits>
#include <cstring>
#include <fstream>
#include <optional>
#include <strings.h>

namespace plat {
namespace {

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::optional<std::string> FindValue(const std::string& path, const char* section, const char* key) {
    if (!section || !key) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        std::string t = Trim(line);
        if (t.empty() || t[0] == ';') continue;
        if (t[0] == '[') {
            size_t close = t.find(']');
            std::string name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            inSection = strcasecmp(name.c_str(), section) == 0;
            continue;
        }
        if (!inSection) continue;
        size_t eq = t.find('=');
        if (eq == std::string::npos) continue;
        if (strcasecmp(Trim(t.substr(0, eq)).c_str(), key) != 0) continue;
        std::string value = Trim(t.substr(eq + 1));
        // Strips one pair of matching quotes after trimming, so blanks inside them survive; a lone
        // quote character stays.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

}  // namespace

size_t ProfileString(const std::string& path, const char* section, const char* key,
                     const char* defaultValue, char* buffer, size_t size) {
    if (!buffer || size == 0) return 0;
    std::optional<std::string> v = FindValue(path, section, key);
    const char* src = v ? v->c_str() : (defaultValue ? defaultValue : "");
    size_t n = std::strlen(src);
    // Cuts to leave room for the terminator: with size 4, "window" becomes "win" and 3 is
    // returned.
    if (n > size - 1) n = size - 1;
    std::memcpy(buffer, src, n);
    buffer[n] = '\0';
    return n;
}

int ProfileInt(const std::string& path, const char* section, const char* key, int defaultValue) {
    std::optional<std::string> v = FindValue(path, section, key);
    if (!v) return defaultValue;
    const char* p = v->c_str();
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    long long value = 0;
    // Stops at the first non-digit: "12px" gives 12, and "px" gives 0, not the default.
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        value = value * 10 + (*p++ - '0');
        // Clamping at each digit keeps long digit strings from overflowing value.
        if (value > static_cast<long long>(UINT_MAX)) value = UINT_MAX;
    }
    // Like the 32-bit unsigned result of the classic reader, seen as an int.
    unsigned int u = static_cast<unsigned int>(negative ? -value : value);
    // "-1" becomes 4294967295 above and then -1 again here.
    return static_cast<int>(u);
}

}  // namespace plat
