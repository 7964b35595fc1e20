#pragma once
// Decodes a generated picture for the checks. Kept in one place so the
// checks can move to the engine's own picture loader without touching them.
#include <cstdint>
#include <string>
#include <vector>

struct DecodedPicture {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::vector<uint8_t> rgba;  // width x height x 4

    uint8_t AlphaAt(int x, int y) const { return rgba[(size_t(y) * width + x) * 4 + 3]; }
};

// False when the file is missing or does not decode.
bool DecodePicture(const std::string& path, DecodedPicture* out);
