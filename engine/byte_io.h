#pragma once
// Little-endian field-by-field access to saved records. Every record with a
// fixed byte layout goes through these, never through a struct copy.
#include <cstddef>
#include <cstdint>
#include <cstring>

// Reads fields at explicit offsets of a byte block. Reads outside the block
// give zero and mark the reader as failed, so callers can check once.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Ok() const { return ok_; }
    size_t Size() const { return size_; }
    const uint8_t* Data() const { return data_; }

    uint8_t U8(size_t off) { return Has(off, 1) ? data_[off] : 0; }
    int8_t I8(size_t off) { return static_cast<int8_t>(U8(off)); }
    uint16_t U16(size_t off) {
        if (!Has(off, 2)) return 0;
        return static_cast<uint16_t>(data_[off] | data_[off + 1] << 8);
    }
    int16_t I16(size_t off) { return static_cast<int16_t>(U16(off)); }
    uint32_t U32(size_t off) {
        if (!Has(off, 4)) return 0;
        return static_cast<uint32_t>(data_[off]) | static_cast<uint32_t>(data_[off + 1]) << 8 |
               static_cast<uint32_t>(data_[off + 2]) << 16 | static_cast<uint32_t>(data_[off + 3]) << 24;
    }
    int32_t I32(size_t off) { return static_cast<int32_t>(U32(off)); }
    float F32(size_t off) {
        uint32_t bits = U32(off);
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    double F64(size_t off) {
        uint64_t lo = U32(off), hi = U32(off + 4);
        uint64_t bits = lo | hi << 32;
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }
    // Copies n raw bytes.
    void Bytes(size_t off, void* out, size_t n) {
        if (!Has(off, n)) {
            std::memset(out, 0, n);
            return;
        }
        std::memcpy(out, data_ + off, n);
    }
    // A text field of n bytes: true when it holds a terminator. The copy into
    // out (of outSize bytes) is always terminated.
    bool Text(size_t off, size_t n, char* out, size_t outSize) {
        if (outSize == 0) return false;
        out[0] = '\0';
        if (!Has(off, n)) return false;
        size_t len = 0;
        while (len < n && data_[off + len] != 0) ++len;
        size_t copy = len < outSize - 1 ? len : outSize - 1;
        std::memcpy(out, data_ + off, copy);
        out[copy] = '\0';
        return len < n;
    }

private:
    bool Has(size_t off, size_t n) {
        if (off > size_ || n > size_ - off) {
            ok_ = false;
            return false;
        }
        return true;
    }
    const uint8_t* data_;
    size_t size_;
    bool ok_ = true;
};

// Writes fields at explicit offsets of a byte block; writes outside the block
// are dropped and mark the writer as failed.
class ByteWriter {
public:
    ByteWriter(uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Ok() const { return ok_; }

    void U8(size_t off, uint8_t v) {
        if (Has(off, 1)) data_[off] = v;
    }
    void I8(size_t off, int8_t v) { U8(off, static_cast<uint8_t>(v)); }
    void U16(size_t off, uint16_t v) {
        if (!Has(off, 2)) return;
        data_[off] = static_cast<uint8_t>(v);
        data_[off + 1] = static_cast<uint8_t>(v >> 8);
    }
    void I16(size_t off, int16_t v) { U16(off, static_cast<uint16_t>(v)); }
    void U32(size_t off, uint32_t v) {
        if (!Has(off, 4)) return;
        data_[off] = static_cast<uint8_t>(v);
        data_[off + 1] = static_cast<uint8_t>(v >> 8);
        data_[off + 2] = static_cast<uint8_t>(v >> 16);
        data_[off + 3] = static_cast<uint8_t>(v >> 24);
    }
    void I32(size_t off, int32_t v) { U32(off, static_cast<uint32_t>(v)); }
    void F32(size_t off, float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        U32(off, bits);
    }
    void F64(size_t off, double d) {
        uint64_t bits;
        std::memcpy(&bits, &d, 8);
        U32(off, static_cast<uint32_t>(bits));
        U32(off + 4, static_cast<uint32_t>(bits >> 32));
    }
    void Bytes(size_t off, const void* in, size_t n) {
        if (Has(off, n)) std::memcpy(data_ + off, in, n);
    }
    // A text field of n bytes: the text cut to n - 1 characters, then zeros.
    void Text(size_t off, size_t n, const char* text) {
        if (!Has(off, n) || n == 0) return;
        size_t len = 0;
        while (text && len < n - 1 && text[len] != 0) ++len;
        if (len) std::memcpy(data_ + off, text, len);
        std::memset(data_ + off + len, 0, n - len);
    }

private:
    bool Has(size_t off, size_t n) {
        if (off > size_ || n > size_ - off) {
            ok_ = false;
            return false;
        }
        return true;
    }
    uint8_t* data_;
    size_t size_;
    bool ok_ = true;
};
