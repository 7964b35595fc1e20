#include "game/number_format.h"

#include <cstdio>
#include <cstring>

namespace {

// Appends to out up to its end, keeping room for the terminator.
class Sink {
public:
    Sink(char* out, size_t size) : out_(out), size_(size) {}
    void Put(const char* text, size_t n) {
        while (n-- > 0 && used_ + 1 < size_) out_[used_++] = *text++;
    }
    void Finish() {
        if (size_ > 0) out_[used_] = '\0';
    }

private:
    char* out_;
    size_t size_;
    size_t used_ = 0;
};

bool IsFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '0'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

char* FormatNumbers(char* out, size_t size, const char* format, const int* numbers, int count) {
    Sink sink(out, size);
    const char* p = format ? format : "";
    int next = 0;
    while (*p) {
        if (*p != '%') {
            const char* run = std::strchr(p, '%');
            size_t n = run ? static_cast<size_t>(run - p) : std::strlen(p);
            sink.Put(p, n);
            p += n;
            continue;
        }
        if (p[1] == '%') {
            sink.Put("%", 1);
            p += 2;
            continue;
        }
        // The longest spec this accepts: flags, then a width of at most three
        // digits (a wider one shows as text), then d or i.
        const char* q = p + 1;
        while (IsFlag(*q)) ++q;
        const char* widthStart = q;
        while (IsDigit(*q)) ++q;
        const bool fills = (*q == 'd' || *q == 'i') && q - widthStart <= 3 && q - p < 16 && next < count;
        if (!fills) {
            // Only the '%' itself: what follows is plain text read on.
            sink.Put(p, 1);
            ++p;
            continue;
        }
        char spec[20];
        const size_t specLength = static_cast<size_t>(q - p);
        std::memcpy(spec, p, specLength);
        spec[specLength] = 'd';
        spec[specLength + 1] = '\0';
        char piece[1024];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        int n = std::snprintf(piece, sizeof piece, spec, numbers[next++]);
#pragma GCC diagnostic pop
        if (n > 0) sink.Put(piece, static_cast<size_t>(n) < sizeof piece ? static_cast<size_t>(n) : sizeof piece - 1);
        p = q + 1;
    }
    sink.Finish();
    return out;
}
