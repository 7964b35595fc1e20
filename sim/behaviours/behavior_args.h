#pragma once
// The argument block a behaviour is started with: always 32 bytes, zero
// where nothing was written, read as little-endian 32-bit integers. A queued
// start (action type 41) copies the whole block, so a caller can never hand
// over fewer bytes than the script reads.
#include <cstddef>
#include <cstdint>
#include <cstring>

using BehaviorId = int32_t;

struct CBehaviorArgs {
    static constexpr size_t kSize = 32;
    static constexpr int kInts = kSize / 4;

    uint8_t bytes[kSize] = {};

    CBehaviorArgs() = default;
    // A block of one or two integers (a text id, an item, a hut, a point ...).
    explicit CBehaviorArgs(int32_t a) { SetInt(0, a); }
    CBehaviorArgs(int32_t a, int32_t b) {
        SetInt(0, a);
        SetInt(1, b);
    }

    int32_t GetInt(int i) const {
        if (i < 0 || i >= kInts) return 0;
        const uint8_t* p = bytes + 4 * i;
        return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                    static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
    }
    void SetInt(int i, int32_t v) {
        if (i < 0 || i >= kInts) return;
        uint32_t u = static_cast<uint32_t>(v);
        uint8_t* p = bytes + 4 * i;
        p[0] = static_cast<uint8_t>(u);
        p[1] = static_cast<uint8_t>(u >> 8);
        p[2] = static_cast<uint8_t>(u >> 16);
        p[3] = static_cast<uint8_t>(u >> 24);
    }
    uint8_t GetByte(size_t at) const { return at < kSize ? bytes[at] : 0; }
    void SetByte(size_t at, uint8_t v) {
        if (at < kSize) bytes[at] = v;
    }
};

// The celebration's block: {u32 kind, u8 flag}.
inline CBehaviorArgs MakeCelebrationArgs(uint32_t kind, uint8_t flag) {
    CBehaviorArgs args(static_cast<int32_t>(kind));
    args.SetByte(4, flag);
    return args;
}
