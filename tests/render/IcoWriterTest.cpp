#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/log.h>

#include "OutsideReaders.h"
#include "PixelTestImages.h"
#include "WriteFailure.h"
#include "render/IcoWriter.h"
#include "support/TempDir.h"

using namespace pixeltest;

namespace {

size_t FilesIn(const std::string& folder)
{
    wxArrayString files;
    return wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
}

ArrayOfImages Images(std::initializer_list<int> widths)
{
    ArrayOfImages images;
    for (int w : widths)
        images.Add(new wxImage(Pattern(w, w)));
    return images;
}

struct Entry {
    unsigned width, height, colours, reserved, planes, bits;
    unsigned long size, offset;
};

Entry EntryAt(const std::string& ico, size_t index)
{
    const size_t at = 6 + 16 * index;
    return {U8(ico, at), U8(ico, at + 1), U8(ico, at + 2), U8(ico, at + 3),
            U16(ico, at + 4), U16(ico, at + 6), U32(ico, at + 8), U32(ico, at + 12)};
}

} // namespace

TEST(SaveICO, SingleBitmapEntryBytes)
{
    TempDir dir;
    ASSERT_TRUE(SaveICO(Images({16}), dir.File("one.ico")));
    const std::string ico = TempDir::Read(dir.File("one.ico"));
    ASSERT_EQ(ico.size(), 1150u);
    EXPECT_EQ(ico.substr(0, 6), std::string("\0\0\1\0\1\0", 6));
    const unsigned char entry[16] = {0x10, 0x10, 0, 0, 1, 0, 0x20, 0, 0x68, 0x04, 0, 0, 0x16, 0, 0, 0};
    EXPECT_EQ(ico.substr(6, 16), std::string(reinterpret_cast<const char*>(entry), 16));
    EXPECT_EQ(U32(ico, 22), 40u);
    EXPECT_EQ(U32(ico, 22 + 8), 32u); // twice the height
}

TEST(SaveICO, BitmapBelow256PngFrom256InArrayOrder)
{
    struct Case {
        std::vector<int> widths;
        std::vector<unsigned long> offsets;
    } cases[] = {
        {{16, 32, 256}, {54, 1182, 5446}},
        {{255, 256}, {38, 38 + 40 + 255 * 255 * 4 + 255 * 8 * 4}},
        {{48, 16}, {38, 38 + 9640}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        ArrayOfImages images;
        for (int w : c.widths)
            images.Add(Pattern(w, w));
        ASSERT_TRUE(SaveICO(images, dir.File("multi.ico")));
        const std::string ico = TempDir::Read(dir.File("multi.ico"));
        ASSERT_EQ(U16(ico, 4), c.widths.size());
        unsigned long expectedOffset = 6 + 16 * c.widths.size();
        for (size_t i = 0; i < c.widths.size(); ++i) {
            const Entry e = EntryAt(ico, i);
            const int w = c.widths[i];
            EXPECT_EQ(e.offset, expectedOffset) << "entry " << i;
            EXPECT_EQ(e.offset, c.offsets[i]) << "entry " << i;
            EXPECT_EQ(e.planes, 1u);
            EXPECT_EQ(e.bits, 32u);
            EXPECT_EQ(e.colours + e.reserved, 0u);
            if (w >= 256) {
                EXPECT_EQ(e.width, 0u);
                EXPECT_EQ(e.height, 0u);
                EXPECT_EQ(ico.substr(e.offset, 8), "\x89PNG\r\n\x1a\n");
            } else {
                EXPECT_EQ(e.width, static_cast<unsigned>(w));
                EXPECT_EQ(e.height, static_cast<unsigned>(w));
                EXPECT_EQ(e.size, 40u + w * w * 4u + w * ((w + 31) / 32 * 4u));
                EXPECT_EQ(U32(ico, e.offset), 40u);
            }
            expectedOffset = e.offset + e.size;
        }
        EXPECT_EQ(ico.size(), expectedOffset);
    }
}

TEST(SaveICO, ImageWithoutAlphaIsStoredOpaque)
{
    TempDir dir;
    ArrayOfImages images;
    images.Add(Filled(16, 16, 1, 2, 3, -1));
    ASSERT_TRUE(SaveICO(images, dir.File("opaque.ico")));
    const std::string ico = TempDir::Read(dir.File("opaque.ico"));
    ASSERT_EQ(ico.size(), 1150u);
    EXPECT_EQ(U16(ico, 22 + 14), 32u);
    EXPECT_EQ(ico.substr(22 + 40, 4), "\3\2\1\xFF");
    EXPECT_EQ(ico.substr(22 + 40 + 1024), std::string(64, '\0'));
}

TEST(SaveICO, FailuresLeaveNoFile)
{
    wxLogNull quiet;
    TempDir dir;
    EXPECT_FALSE(SaveICO(ArrayOfImages(), dir.File("empty.ico")));
    ArrayOfImages withInvalid = Images({16});
    withInvalid.Add(wxImage());
    EXPECT_FALSE(SaveICO(withInvalid, dir.File("invalid.ico")));
    EXPECT_FALSE(SaveICO(Images({16}), dir.File("no/folder.ico")));
    EXPECT_EQ(FilesIn(dir.Path()), 0u);

    const std::string path = dir.Write("kept.ico", "old");
    for (rlim_t limit : {30, 2000, 6000}) { // in the header, in a bitmap, in the PNG
        FileSizeLimit full(limit);
        ASSERT_TRUE(full.Ok());
        EXPECT_FALSE(SaveICO(Images({16, 32, 256}), path)) << limit;
    }
    EXPECT_EQ(TempDir::Read(path), "old");
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

TEST(SaveICO, IcotoolListsEveryEntry)
{
    if (!outside::Available("icotool"))
        GTEST_SKIP() << "icotool (icoutils) is not installed";
    TempDir dir;
    ASSERT_TRUE(SaveICO(Images({16, 32, 48, 256}), dir.File("a.ico")));
    const outside::Result r = outside::Run({"icotool", "-l", dir.File("a.ico")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output,
              "--icon --index=1 --width=16 --height=16 --bit-depth=32 --palette-size=0\n"
              "--icon --index=2 --width=32 --height=32 --bit-depth=32 --palette-size=0\n"
              "--icon --index=3 --width=48 --height=48 --bit-depth=32 --palette-size=0\n"
              "--icon --index=4 --width=256 --height=256 --bit-depth=32 --palette-size=0\n");
}

TEST(SaveICO, PillowReadsEverySizeWithAlpha)
{
    if (outside::PythonWithPillow().empty())
        GTEST_SKIP() << "Pillow (python3-pil) is not installed";
    TempDir dir;
    const std::vector<int> widths{16, 32, 48, 256};
    ArrayOfImages images;
    for (int w : widths)
        images.Add(Pattern(w, w));
    ASSERT_TRUE(SaveICO(images, dir.File("a.ico")));
    // Prints, per size, the sum over all pixels of (x+1)*(channel values) so a
    // single number per size catches any misplaced pixel or channel.
    const char* script = R"(
import sys
from PIL import Image
im = Image.open(sys.argv[1])
for size in sorted(im.info['sizes']):
    frame = im.ico.getimage(size).convert('RGBA')
    total = 0
    for i, p in enumerate(frame.getdata()):
        total += (i + 1) * (p[0] + 3 * p[1] + 5 * p[2] + 7 * p[3])
    print(size[0], size[1], frame.mode, total)
)";
    const outside::Result r = outside::RunPillow(script, {dir.File("a.ico")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string expected;
    for (size_t k = 0; k < widths.size(); ++k) {
        const int w = widths[k];
        const wxImage& image = images[k];
        unsigned long long total = 0;
        for (int i = 0; i < w * w; ++i) {
            Rgba p = At(image, i % w, i / w);
            if (p.a == 0 && w < 256)
                p = {0, 0, 0, 0}; // written as zeros in the bitmap form
            total += static_cast<unsigned long long>(i + 1) * (p.r + 3 * p.g + 5 * p.b + 7 * p.a);
        }
        expected += std::to_string(w) + " " + std::to_string(w) + " RGBA " + std::to_string(total) + "\n";
    }
    EXPECT_EQ(r.output, expected);
}
