/*
 * Checks the PNG encoder against two independent references. The row filter choice is compared
 * with a plain byte-by-byte calculation over generated rows, and whole encoded images are compared
 * byte for byte with the output of the toolkit's own handler. Both tests draw their random data
 * from generators with fixed seeds, so the order of the draws is part of the test data.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/imagpng.h>

#include "render/ImageFileOutput.h"
#include "render/PngEncoding.h"
#include "support/TestRandom.h"

namespace {

// Pixel (x, y) as red, green, blue, alpha.
using PixelFunction = std::function<std::uint32_t(int, int)>;

// The image starts with uninitialised colour, and SetAlpha without data only allocates the plane,
// so the loop has to write every pixel. Without alpha the low byte of each pixel value is dropped.
wxImage MakeImage(int w, int h, const PixelFunction& pixel, bool withAlpha = true)
{
    wxImage image(w, h, false);
    if (withAlpha)
        image.SetAlpha();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = pixel(x, y);
            image.SetRGB(x, y, p >> 24, (p >> 16) & 255, (p >> 8) & 255);
            if (withAlpha)
                image.SetAlpha(x, y, p & 255);
        }
    return image;
}

// An encoding failure is recorded as a test failure, but the bytes are still returned and the
// caller goes on to compare them.
std::vector<unsigned char> Toolkit(const wxImage& image)
{
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(EncodeImageToMemory(image, wxBITMAP_TYPE_PNG, bytes));
    return bytes;
}

// The adaptive choice as documented, byte by byte.
int ReferenceFilter(const std::vector<unsigned char>& row, const std::vector<unsigned char>& prev)
{
    // One sum for each PNG filter type, in the standard's order: none, left, above, average,
    // Paeth. prev must be at least as long as row.
    std::uint64_t sums[5] = {0, 0, 0, 0, 0};
    for (size_t i = 0; i < row.size(); ++i) {
        const int x = row[i], b = prev[i];
        // Four bytes back is the same channel of the previous pixel; the first pixel has zero to
        // its left.
        const int a = i >= 4 ? row[i - 4] : 0;
        const int c = i >= 4 ? prev[i - 4] : 0;
        // Distances of the Paeth estimate a + b - c from a, b and c, with the estimate already
        // cancelled out: |a + b - c - a| is |b - c|.
        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        const int predictions[5] = {0, a, b, (a + b) / 2, pa <= pb && pa <= pc ? a : pb <= pc ? b : c};
        for (int f = 0; f < 5; ++f) {
            // The difference wraps to a byte and counts by its size as a signed value: 10 - 16
            // gives 250, which adds 6.
            const int v = (x - predictions[f]) & 255;
            sums[f] += std::uint64_t(v < 128 ? v : 256 - v);
        }
    }
    int best = 0;
    // The strict comparison lets the lowest filter number win a tie, so an all-zero row with zeros
    // above gives 0.
    for (int f = 1; f < 5; ++f)
        if (sums[f] < sums[best])
            best = f;
    return best;
}

} // namespace

TEST(PngEncoding, RowFilterIsTheOneWithTheSmallestSignedSum)
{
    // Rows of 1 to 70 pixels (whole blocks of sixteen bytes and the rest):
    // random bytes, smooth ramps that favour each filter, runs of equal
    // pixels, and rows equal to the one above.
    Lcg random{7};
    std::vector<int> chosen(5, 0);
    for (int pixels = 1; pixels <= 70; ++pixels) {
        for (int kind = 0; kind < 6; ++kind) {
            const size_t count = size_t(pixels) * 4;
            std::vector<unsigned char> prev(count), row(count);
            for (size_t i = 0; i < count; ++i) {
                prev[i] = (unsigned char)random.Next(256);
                switch (kind) {
                case 0: row[i] = (unsigned char)random.Next(256); break;
                // Each byte is 12 more than the one four back, except where the value wraps or at
                // the first pixel, which favours the left filter.
                case 1: row[i] = (unsigned char)(i * 3); break;
                case 2: row[i] = (unsigned char)(prev[i] + random.Next(3)); break;
                case 3: row[i] = (unsigned char)((i / 4) * 5 + random.Next(2)); break;
                // The colour changes every four pixels and alpha stays 255, so most differences to
                // the left are zero.
                case 4: row[i] = i % 4 == 3 ? 255 : (unsigned char)(40 + i / 16); break;
                default: row[i] = prev[i]; break;
                }
            }
            const int expected = ReferenceFilter(row, prev);
            ++chosen[size_t(expected)];
            EXPECT_EQ(VxChoosePngRowFilter(row.data(), prev.data(), count), expected)
                << pixels << " pixels, kind " << kind;
        }
    }
    // Guards the test data itself: a filter that no row selects would leave its branch untested.
    for (int f = 0; f < 5; ++f)
        EXPECT_GT(chosen[size_t(f)], 0) << "no row chose filter " << f;
}

TEST(PngEncoding, SameBytesAsTheToolkitsHandler)
{
    // Transparent, opaque, random and soft-edged images (as renders are),
    // grey ones, sizes from one pixel to rows longer than the library's
    // output buffer; images without alpha, with a mask or with handler
    // options go to the toolkit.
    const PixelFunction transparent = [](int, int) { return 0u; };
    // Red wraps with x, green is y * 3 with 0x40 ORed in, blue is 0 and alpha 255. At y = 10 green
    // is 30 | 64 = 94.
    const PixelFunction opaque = [](int x, int y) { return std::uint32_t(x * 7) << 24 | std::uint32_t(y * 3) << 16 | 0x4000FFu; };
    const PixelFunction disc = [](int x, int y) {
        // d is the squared distance from (40, 30). Alpha falls from 255 to 0 between 600 and 900;
        // d = 750 gives 150 * 255 / 300 = 127.
        const int d = (x - 40) * (x - 40) + (y - 30) * (y - 30);
        const int a = d < 600 ? 255 : d < 900 ? (900 - d) * 255 / 300 : 0;
        return std::uint32_t(0x22 << 24 | (0x55 + y) << 16 | 0x99 << 8 | a);
    };
    const PixelFunction grey = [](int x, int y) {
        const std::uint32_t v = std::uint32_t((x + y) * 9 & 255);
        return v << 24 | v << 16 | v << 8 | 255;
    };
    struct Case {
        int w, h;
        PixelFunction pixel;
    };
    Lcg random{11};
    // Each call advances the shared generator, so an image is built once and that same image goes
    // to both encoders.
    const PixelFunction noisy = [&random](int, int) {
        return std::uint32_t(random.Next(1 << 16)) << 16 | std::uint32_t(random.Next(1 << 16));
    };
    const Case cases[] = {
        {1, 1, opaque},    {3, 2, noisy},       {5, 17, disc},       {64, 64, transparent}, {64, 64, opaque},
        {80, 60, disc},    {256, 256, disc},    {256, 256, noisy},   {33, 40, grey},        {2100, 3, noisy},
        {2, 300, disc},    {300, 300, noisy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const wxImage image = MakeImage(c.w, c.h, c.pixel);
        std::vector<unsigned char> ours;
        ASSERT_TRUE(VxEncodePng(image, ours));
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both byte vectors.
        EXPECT_TRUE(ours == Toolkit(image));
    }

    wxImage withoutAlpha = MakeImage(20, 20, opaque, false);
    wxImage masked = MakeImage(20, 20, disc);
    // This is the disc's colour in row 0, where green is 0x55 + 0, so the mask matches real
    // pixels.
    masked.SetMaskColour(0x22, 0x55, 0x99);
    wxImage withOption = MakeImage(20, 20, disc);
    withOption.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 9);
    for (const wxImage* image : {&withoutAlpha, &masked, &withOption}) {
        std::vector<unsigned char> ours;
        ASSERT_TRUE(VxEncodePng(*image, ours));
        EXPECT_TRUE(ours == Toolkit(*image));
    }
    // The vector starts non-empty, but only the false result for an invalid image is checked, not
    // what is left in it.
    std::vector<unsigned char> none{1, 2, 3};
    EXPECT_FALSE(VxEncodePng(wxImage(), none));
}
