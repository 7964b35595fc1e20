// Our own reader of Windows bitmap files: the core (12-byte) and the info
// (40-byte and later) headers, 1, 4 and 8 bits with a palette, 16 and 32
// bits with or without bit masks, 24 bits; bottom-up and top-down rows.
// Compressed (run-length) bitmaps are not read.
#include <cstring>

#include "platform/gfx/decode.h"

namespace plat {

namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
// The bytes are widened before shifting, since a top byte of 128 or more shifted by 24 would not
// fit a signed int.
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// One colour field given by a bit mask, widened to 8 bits.
struct Field {
    int shift = 0;
    uint32_t max = 0;  // the field's largest value; 0 when the mask is empty

    // Mask 0x07E0 gives shift 5 and max 0x3F. An empty mask must return early, as the loop would
    // never meet a set bit.
    explicit Field(uint32_t mask) {
        if (!mask) return;
        while (!(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        max = mask;
    }
    uint8_t Get(uint32_t v, uint8_t ifEmpty) const {
        if (!max) return ifEmpty;
        uint32_t f = (v >> shift) & max;
        // Scales with rounding: 16 in a 5-bit field gives (4080 + 15) / 31 = 132, and max gives
        // 255. The product needs 64 bits because a mask may cover all 32.
        return static_cast<uint8_t>((static_cast<uint64_t>(f) * 255 + max / 2) / max);
    }
};

bool ContiguousMask(uint32_t m) {
    if (!m) return true;
    while (!(m & 1)) m >>= 1;
    // A solid run of ones shares no bit with its successor. 0b111 & 0b1000 is 0, while 0b101 &
    // 0b110 is 0b100 and is refused.
    return (m & (m + 1)) == 0;
}

}  // namespace

// Reads the header into one set of variables for both header families, then checks the size,
// palette, masks and pixel extent, and only then allocates and converts. The row loop relies on
// those checks and tests nothing but palette indices.
GfxStatus DecodeBmp(const uint8_t* data, size_t size, Rgba8Picture* out) {
    *out = Rgba8Picture{};
    if (!data || size < 14 + 12 || data[0] != 'B' || data[1] != 'M') return kGfxInvalidBitmap;
    uint32_t pixelOffset = U32(data + 10);
    uint32_t headerSize = U32(data + 14);
    const uint8_t* h = data + 14;
    // size is at least 26 here, so size - 14 cannot wrap. Lengths between 12 and 40 are refused
    // further down.
    if (headerSize < 12 || headerSize > size - 14) return kGfxInvalidBitmap;

    int64_t width, height;
    int bpp;
    uint32_t compression = kBiRgb, colorsUsed = 0;
    uint32_t masks[4] = {0, 0, 0, 0};
    bool haveMasks = false;
    size_t paletteEntrySize = 4;
    if (headerSize == 12) {
        width = U16(h + 4);
        height = U16(h + 6);
        bpp = U16(h + 10);
        paletteEntrySize = 3;
    } else if (headerSize >= 40) {
        width = static_cast<int32_t>(U32(h + 4));
        // The height is signed, and a negative one marks top-down rows. It is held in 64 bits so
        // that negating even the smallest 32-bit value is defined.
        height = static_cast<int32_t>(U32(h + 8));
        bpp = U16(h + 14);
        compression = U32(h + 16);
        colorsUsed = U32(h + 32);
        if (compression == kBiBitfields || compression == kBiAlphaBitfields) {
            // Masks sit inside the longer headers, right after the 40-byte one otherwise.
            size_t count = compression == kBiAlphaBitfields ? 4 : 3;
            // A header long enough to hold masks decides their number by its own length, whatever
            // the compression value suggested.
            if (headerSize >= 52) count = headerSize >= 56 ? 4 : 3;
            // The masks may lie beyond the header, so the earlier headerSize test does not cover
            // them.
            if (14 + 40 + count * 4 > size) return kGfxInvalidBitmap;
            for (size_t i = 0; i < count; ++i) masks[i] = U32(h + 40 + i * 4);
            haveMasks = true;
        }
    } else {
        return kGfxInvalidBitmap;
    }
    if (U16(h + (headerSize == 12 ? 8 : 12)) != 1) return kGfxInvalidBitmap;  // planes
    bool topDown = height < 0;
    if (topDown) height = -height;
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
        width * height > kMaxPicturePixels)
        return kGfxInvalidBitmap;
    // Run-length data stops here, as do masks with a depth that does not use them.
    if (compression != kBiRgb && !(haveMasks && (bpp == 16 || bpp == 32))) return kGfxInvalidBitmap;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return kGfxInvalidBitmap;

    // The palette follows the header (and the masks of a 40-byte header).
    std::vector<uint8_t> palette;  // RGB triples
    if (bpp <= 8) {
        // Zero stands for a full palette, 16 entries at 4 bits. A smaller count is kept as it is,
        // so pixels can still name a missing entry.
        uint64_t count = colorsUsed ? colorsUsed : (1u << bpp);
        if (count > (1u << bpp)) return kGfxInvalidBitmap;
        uint64_t start = 14 + static_cast<uint64_t>(headerSize);
        if (start + count * paletteEntrySize > size) return kGfxInvalidBitmap;
        palette.resize(static_cast<size_t>(count) * 3);
        for (uint64_t i = 0; i < count; ++i) {
            const uint8_t* e = data + start + i * paletteEntrySize;
            // Entries are stored blue, green, red; a fourth byte, where present, is skipped.
            palette[i * 3 + 0] = e[2];
            palette[i * 3 + 1] = e[1];
            palette[i * 3 + 2] = e[0];
        }
    }
    if (!haveMasks) {
        if (bpp == 16) {
            // Without masks, 16-bit pixels are 5-5-5 and the top bit is ignored. The alpha mask
            // stays empty here and for 32 bits, which makes the pixels opaque.
            masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
        } else if (bpp == 32) {
            masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
        }
    }
    // Field::Get uses max both as a bit mask and as the divisor, which works only for a mask
    // without holes.
    for (uint32_t m : masks)
        if (!ContiguousMask(m)) return kGfxInvalidBitmap;
    Field fr(masks[0]), fg(masks[1]), fb(masks[2]), fa(masks[3]);

    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes, and (120 + 31)
    // / 32 * 4 gives 16.
    uint64_t stride = ((static_cast<uint64_t>(width) * bpp + 31) / 32) * 4;
    // The offset is tested first so that the subtraction cannot wrap.
    if (pixelOffset > size || stride * static_cast<uint64_t>(height) > size - pixelOffset) return kGfxInvalidBitmap;

    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    // The fill supplies the alpha of palette and 24-bit pixels, which write only three bytes each.
    out->pixels.assign(static_cast<size_t>(width * height * 4), 255);
    size_t paletteCount = palette.size() / 3;
    for (int64_t y = 0; y < height; ++y) {
        // In a bottom-up file the top row is stored last, so y = 0 reads row height - 1.
        const uint8_t* row = data + pixelOffset + stride * static_cast<uint64_t>(topDown ? y : height - 1 - y);
        uint8_t* d = out->pixels.data() + static_cast<size_t>(y * width * 4);
        for (int64_t x = 0; x < width; ++x, d += 4) {
            if (bpp <= 8) {
                uint64_t bit = static_cast<uint64_t>(x) * bpp;
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 starts at bit 8
                // and takes byte 1 shifted by 4; x = 3 takes the same byte shifted by 0.
                unsigned index = (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                // Rows already converted are dropped, so a failure never hands back half a
                // picture.
                if (index >= paletteCount) {
                    *out = Rgba8Picture{};
                    return kGfxInvalidBitmap;
                }
                std::memcpy(d, &palette[index * 3], 3);
            } else if (bpp == 24) {
                const uint8_t* p = row + x * 3;
                d[0] = p[2], d[1] = p[1], d[2] = p[0];
            } else {
                uint32_t v = bpp == 16 ? U16(row + x * 2) : U32(row + x * 4);
                d[0] = fr.Get(v, 0), d[1] = fg.Get(v, 0), d[2] = fb.Get(v, 0), d[3] = fa.Get(v, 255);
            }
        }
    }
    return kGfxOk;
}

}  // namespace plat
