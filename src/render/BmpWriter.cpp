/*
 * Encodes an image as an uncompressed Windows bitmap in memory and then writes it in one go.
 * EncodeBmp works out all sizes first, since the headers state them, then emits the headers, the
 * colour rows and, for icons, the transparency mask. SaveAsBmp only picks the destination for
 * those bytes, so an image that cannot be encoded leaves both file and path untouched.
 */
#include "render/BmpWriter.h"

#include "render/ImageFileOutput.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderV3Size = 40;
constexpr uint32_t kInfoHeaderV4Size = 108;

class LittleEndianBytes {
public:
    void U16(uint32_t v)
    {
        m_bytes.push_back(static_cast<unsigned char>(v));
        m_bytes.push_back(static_cast<unsigned char>(v >> 8));
    }
    void U32(uint32_t v)
    {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void Zeros(size_t n) { m_bytes.insert(m_bytes.end(), n, 0); }
    void Text(const char* s) { m_bytes.insert(m_bytes.end(), s, s + std::strlen(s)); }
    const std::vector<unsigned char>& Bytes() const { return m_bytes; }

private:
    std::vector<unsigned char> m_bytes;
};

// Rounds a row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, which gives 4 words or
// 16 bytes.
uint64_t RowStride(uint64_t bitsPerPixel, uint64_t width)
{
    return (bitsPerPixel * width + 31) / 32 * 4;
}

// The mask has one bit per pixel with the same rounding, so 33 pixels take 8 bytes.
uint64_t MaskStride(uint64_t width)
{
    return (width + 31) / 32 * 4;
}

} // namespace

bool EncodeBmp(const wxImage& image, int ppi, bool headerV4, bool icoMode, std::vector<unsigned char>& out)
{
    out.clear();
    if (!image.IsOk())
        return false;
    const uint64_t width = static_cast<uint64_t>(image.GetWidth());
    const uint64_t height = static_cast<uint64_t>(image.GetHeight());
    const bool hasAlpha = image.HasAlpha();
    const bool v4 = headerV4 && !icoMode && hasAlpha;
    const uint32_t bitsPerPixel = hasAlpha ? 32 : 24;
    const uint64_t stride = RowStride(bitsPerPixel, width);
    const uint64_t maskSize = icoMode ? MaskStride(width) * height : 0;
    const uint64_t pixelSize = stride * height + maskSize;
    const uint32_t infoSize = v4 ? kInfoHeaderV4Size : kInfoHeaderV3Size;
    const uint64_t fileSize = (icoMode ? 0 : kFileHeaderSize) + infoSize + pixelSize;
    // The file header stores its size in 32 bits, and the height field is signed and holds twice
    // the height for icons. The sums above are in 64 bits so that this test sees the true values.
    if (fileSize > std::numeric_limits<uint32_t>::max() || 2 * height > std::numeric_limits<int32_t>::max())
        return false;

    // A metre is 39.37 inches, so 96 ppi gives 96 * 3937 / 100 = 3779. The product is taken in 64
    // bits to keep it from overflowing.
    const uint32_t pixelsPerMetre = icoMode ? 0 : static_cast<uint32_t>(int64_t(ppi) * 3937 / 100);

    LittleEndianBytes header;
    if (!icoMode) {
        header.Text("BM");
        header.U32(static_cast<uint32_t>(fileSize));
        header.U16(0);
        header.U16(0);
        header.U32(kFileHeaderSize + infoSize);
    }
    header.U32(infoSize);
    header.U32(static_cast<uint32_t>(width));
    header.U32(static_cast<uint32_t>(icoMode ? 2 * height : height));
    header.U16(1);
    header.U16(bitsPerPixel);
    // 3 announces the bit field masks that follow in the version 4 header; 0 means plain rows
    // without compression.
    header.U32(v4 ? 3 : 0);
    header.U32(static_cast<uint32_t>(pixelSize));
    header.U32(pixelsPerMetre);
    header.U32(pixelsPerMetre);
    header.U32(0);
    header.U32(0);
    if (v4) {
        // Red, green, blue and alpha masks. Read as little-endian words, they match the blue,
        // green, red, alpha byte order of the rows below.
        header.U32(0x00FF0000);
        header.U32(0x0000FF00);
        header.U32(0x000000FF);
        header.U32(0xFF000000);
        header.U32(0);     // colour space type
        header.Zeros(36);  // end points
        header.Zeros(12);  // gamma
    }
    out = header.Bytes();
    // Reserving the final size keeps the row inserts below from reallocating.
    out.reserve(static_cast<size_t>(fileSize));

    // Reused for each line. Only the pixel bytes are overwritten, so the padding at the end stays
    // zero.
    std::vector<unsigned char> row(static_cast<size_t>(stride), 0);
    std::vector<unsigned char> mask(static_cast<size_t>(maskSize), 0);
    const size_t maskStride = static_cast<size_t>(MaskStride(width));
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = hasAlpha ? image.GetAlpha() : nullptr;
    for (uint64_t line = 0; line < height; ++line) {
        const uint64_t y = height - 1 - line; // bottom-up
        const unsigned char* src = rgb + 3 * y * width;
        const unsigned char* srcAlpha = alpha ? alpha + y * width : nullptr;
        unsigned char* px = row.data();
        for (uint64_t x = 0; x < width; ++x) {
            const unsigned char* p = src + 3 * x;
            if (!srcAlpha) {
                px[0] = p[2];
                px[1] = p[1];
                px[2] = p[0];
                px += 3;
                continue;
            }
            const unsigned char a = srcAlpha[x];
            // Outside the version 4 form the colour of a fully transparent pixel is dropped and
            // all four bytes become zero.
            if (a == 0 && !v4) {
                std::memset(px, 0, 4);
            } else {
                px[0] = p[2];
                px[1] = p[1];
                px[2] = p[0];
                px[3] = a;
            }
            // Set bits mark transparent pixels, the leftmost pixel in the highest bit: x = 10 sets
            // 0x20 in byte 1 of the row. Indexing by line rather than y stores the mask bottom-up
            // like the colour rows.
            if (a == 0 && icoMode)
                mask[line * maskStride + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
            px += 4;
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    out.insert(out.end(), mask.begin(), mask.end());
    return true;
}

// Must agree with what EncodeBmp produces in icoMode. For 16 x 16 with alpha it is 40 + 64 * 16 +
// 4 * 16 = 1128 bytes.
size_t IcoBitmapSize(int width, int height, bool hasAlpha)
{
    return kInfoHeaderV3Size + static_cast<size_t>(RowStride(hasAlpha ? 32 : 24, width) * height +
                                                   MaskStride(width) * height);
}

bool SaveAsBmp(const wxImage& image, const wxString& path, int ppi, bool headerV4, wxFile* file, bool icoMode)
{
    std::vector<unsigned char> bytes;
    if (!EncodeBmp(image, ppi, headerV4, icoMode, bytes))
        return false;
    // path is used only when no open file is given.
    return file ? WriteToOpenFile(*file, bytes) : WriteWholeFile(path, bytes);
}
