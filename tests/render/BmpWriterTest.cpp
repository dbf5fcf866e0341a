/*
 * Checks the BMP and PNG writers byte by byte, through SaveAsBmp, SaveAsPng and SaveImage, which
 * picks a writer by type. Small images with known pixels are saved to a private folder or into an
 * already open file, then read back as raw bytes and compared with header fields, rows and masks
 * worked out by hand. One test has Pillow decode the files as an independent reader. The failure
 * tests also count the files in the folder, so that a leftover temporary file is noticed.
 */
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/log.h>

#include "OutsideReaders.h"
#include "PixelTestImages.h"
#include "WriteFailure.h"
#include "render/BmpWriter.h"
#include "render/ImageSaving.h"
#include "render/PngWriter.h"
#include "support/TempDir.h"

#include <sstream>

using namespace pixeltest;

namespace {

// Hidden files are counted too, so a temporary file with a leading dot cannot go unseen. Without
// wxDIR_DIRS the count stays in this folder and does not enter subfolders.
size_t FilesIn(const std::string& folder)
{
    wxArrayString files;
    return wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
}

// The pixels of an image the way Pillow prints them for the given mode.
std::string PillowPixels(const wxImage& image, bool withAlpha)
{
    // The text must match what kPillowDump prints, character for character, such as "RGB 5 3|"
    // followed by "r,g,b;" for each pixel, row by row from the top. Python's print adds the
    // newline that the callers append.
    std::ostringstream out;
    out << (withAlpha ? "RGBA " : "RGB ") << image.GetWidth() << " " << image.GetHeight() << "|";
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const Rgba p = At(image, x, y);
            // Without the casts the stream would write the bytes as characters instead of numbers.
            out << int(p.r) << "," << int(p.g) << "," << int(p.b);
            if (withAlpha)
                out << "," << int(p.a);
            out << ";";
        }
    return out.str();
}

// The mode is printed first, so a file read with the wrong channels already differs in the first
// word. The inner join needs a tuple for each pixel, which RGB and RGBA images give.
const char* kPillowDump = R"(
import sys
from PIL import Image
im = Image.open(sys.argv[1])
im.load()
out = "%s %d %d|" % (im.mode, im.size[0], im.size[1])
for p in im.getdata():
    out += ",".join(str(v) for v in p) + ";"
print(out)
)";

} // namespace

TEST(SaveAsBmp, HeadersBySizeAlphaAndVersion)
{
    struct Case {
        const char* name;
        int w, h;
        bool alpha, v4;
        int ppi;
        // The offset is 14 + 40 = 54 or, with the version 4 header, 14 + 108 = 122. A 3 px RGB row
        // is 9 bytes padded to 12, so two rows give 24 and a file of 78. Pixels per metre are ppi
        // / 0.0254, cut off: 96 gives 3779.5, stored as 3779. Asking for version 4 without alpha
        // still gives the 24-bit form with the short header.
        unsigned long fileSize, offset, infoSize, bpp, compression, dataSize, ppm;
    } cases[] = {
        {"16x16 alpha v3", 16, 16, true, false, 96, 1078, 54, 40, 32, 0, 1024, 3779},
        {"16x16 alpha v4", 16, 16, true, true, 96, 1146, 122, 108, 32, 3, 1024, 3779},
        {"3x2 rgb", 3, 2, false, false, 96, 78, 54, 40, 24, 0, 24, 3779},
        {"3x2 rgb asks v4", 3, 2, false, true, 96, 78, 54, 40, 24, 0, 24, 3779},
        {"300 ppi", 1, 1, false, false, 300, 58, 54, 40, 24, 0, 4, 11811},
        {"5x1 alpha", 5, 1, true, false, 72, 74, 54, 40, 32, 0, 20, 2834},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.File("out.bmp");
        ASSERT_TRUE(SaveAsBmp(Pattern(c.w, c.h, c.alpha), path, c.ppi, c.v4, nullptr, false)) << c.name;
        const std::string bmp = TempDir::Read(path);
        // Stops here on a wrong size, because the reads below use fixed offsets into the string.
        ASSERT_EQ(bmp.size(), c.fileSize) << c.name;
        EXPECT_EQ(bmp.substr(0, 2), "BM") << c.name;
        EXPECT_EQ(U32(bmp, 2), c.fileSize) << c.name;
        EXPECT_EQ(U32(bmp, 6), 0u) << c.name;
        EXPECT_EQ(U32(bmp, 10), c.offset) << c.name;
        EXPECT_EQ(U32(bmp, 14), c.infoSize) << c.name;
        EXPECT_EQ(U32(bmp, 18), static_cast<unsigned long>(c.w)) << c.name;
        // A positive height means that the rows are stored from the bottom up.
        EXPECT_EQ(U32(bmp, 22), static_cast<unsigned long>(c.h)) << c.name;
        EXPECT_EQ(U16(bmp, 26), 1u) << c.name;
        EXPECT_EQ(U16(bmp, 28), c.bpp) << c.name;
        EXPECT_EQ(U32(bmp, 30), c.compression) << c.name;
        EXPECT_EQ(U32(bmp, 34), c.dataSize) << c.name;
        EXPECT_EQ(U32(bmp, 38), c.ppm) << c.name;
        EXPECT_EQ(U32(bmp, 42), c.ppm) << c.name;
        EXPECT_EQ(U32(bmp, 46), 0u) << c.name;
        EXPECT_EQ(U32(bmp, 50), 0u) << c.name;
        if (c.infoSize == 108) {
            // The version 4 form uses compression 3, bit fields, so it must say where red, green,
            // blue and alpha sit in each 32-bit pixel.
            EXPECT_EQ(U32(bmp, 54), 0x00FF0000u);
            EXPECT_EQ(U32(bmp, 58), 0x0000FF00u);
            EXPECT_EQ(U32(bmp, 62), 0x000000FFu);
            EXPECT_EQ(U32(bmp, 66), 0xFF000000u);
            // The rest of the 108-byte header, from offset 70 to 122, is zero.
            EXPECT_EQ(bmp.substr(70, 52), std::string(52, '\0'));
        }
    }
}

TEST(SaveAsBmp, RowsBottomUpPaddedWithTransparencyRules)
{
    // The third argument clears the image to black, so pixels not set below are known zeros.
    wxImage rgb(3, 2, true);
    rgb.SetRGB(0, 0, 1, 2, 3);
    rgb.SetRGB(2, 0, 4, 5, 6);
    rgb.SetRGB(0, 1, 7, 8, 9);
    TempDir dir;
    ASSERT_TRUE(SaveAsBmp(rgb, dir.File("a.bmp"), 0, false, nullptr, false));
    const std::string bytes = TempDir::Read(dir.File("a.bmp")).substr(54);
    // Bottom row first, blue-green-red, 9 bytes padded to 12.
    const unsigned char expected[24] = {9, 8, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                        3, 2, 1, 0, 0, 0, 6, 5, 4, 0, 0, 0};
    EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(expected), 24));

    // One fully transparent and one half transparent pixel, both red.
    wxImage red = Filled(2, 1, 255, 0, 0, 0);
    red.SetAlpha(1, 0, 128);
    ASSERT_TRUE(SaveAsBmp(red, dir.File("v3.bmp"), 0, false, nullptr, false));
    ASSERT_TRUE(SaveAsBmp(red, dir.File("v4.bmp"), 0, true, nullptr, false));
    // The plain form blackens the colour under alpha 0, since many readers ignore its fourth byte
    // and would show the red. The bit-field form keeps it. A half transparent pixel keeps its full
    // red in both, so colours are not multiplied by alpha.
    const unsigned char v3[8] = {0, 0, 0, 0, 0, 0, 255, 128};
    const unsigned char v4[8] = {0, 0, 255, 0, 0, 0, 255, 128};
    EXPECT_EQ(TempDir::Read(dir.File("v3.bmp")).substr(54), std::string(reinterpret_cast<const char*>(v3), 8));
    EXPECT_EQ(TempDir::Read(dir.File("v4.bmp")).substr(122), std::string(reinterpret_cast<const char*>(v4), 8));
}

TEST(SaveAsBmp, IcoModeWritesDoubleHeightAndAndMask)
{
    wxImage image = Filled(16, 16, 10, 20, 30, 255);
    image.SetAlpha(0, 15, 0);  // bottom row, leftmost pixel: first mask byte, top bit
    image.SetAlpha(9, 15, 0);  // second mask byte, bit 6
    image.SetAlpha(15, 0, 0);  // top row: last mask row
    TempDir dir;
    wxFile file;
    ASSERT_TRUE(file.Create(dir.File("ico.bin")));
    // Three bytes in front show that the bitmap is written at the current position and not at the
    // start of the file.
    ASSERT_EQ(file.Write("xyz", 3), 3u);
    ASSERT_TRUE(SaveAsBmp(image, "", 0, false, &file, true));
    ASSERT_TRUE(file.IsOpened());
    // 40 bytes of header, 16 * 16 * 4 = 1024 of pixels and 64 of mask. The 14-byte file header is
    // left out in this mode.
    EXPECT_EQ(file.Tell(), 3 + 1128);
    file.Close();

    const std::string all = TempDir::Read(dir.File("ico.bin"));
    ASSERT_EQ(all.size(), 3u + 1128u);
    EXPECT_EQ(IcoBitmapSize(16, 16, true), 1128u);
    const std::string dib = all.substr(3);
    EXPECT_EQ(U32(dib, 0), 40u);
    EXPECT_EQ(U32(dib, 4), 16u);
    // Twice the real height, because an icon's bitmap counts the colour rows and the mask rows
    // together.
    EXPECT_EQ(U32(dib, 8), 32u);
    EXPECT_EQ(U16(dib, 14), 32u);
    EXPECT_EQ(U32(dib, 20), 1024u + 64u);
    EXPECT_EQ(U32(dib, 24), 0u);
    EXPECT_EQ(U32(dib, 28), 0u);
    const std::string mask = dib.substr(40 + 1024);
    // A mask row holds 16 bits, 2 bytes, padded to 4; 16 rows make 64.
    ASSERT_EQ(mask.size(), 64u);
    EXPECT_EQ(U8(mask, 0), 0x80u);
    EXPECT_EQ(U8(mask, 1), 0x40u);
    // Mask rows run bottom up as well, so the image's top row is the last one, at byte 60. Pixel
    // 15 is the lowest bit of its second byte.
    EXPECT_EQ(U8(mask, 60 + 1), 0x01u);
    // Counting the set bits shows that no pixel besides the three transparent ones was masked.
    int bits = 0;
    for (char c : mask)
        bits += __builtin_popcount(static_cast<unsigned char>(c));
    EXPECT_EQ(bits, 3);
}

TEST(SaveAsBmp, FailuresLeaveNoFile)
{
    wxLogNull quiet;
    TempDir dir;
    EXPECT_FALSE(SaveAsBmp(wxImage(), dir.File("invalid.bmp"), 0, false, nullptr, false));
    EXPECT_FALSE(SaveAsBmp(Pattern(4, 4), dir.File("missing/x.bmp"), 0, false, nullptr, false));
    EXPECT_EQ(FilesIn(dir.Path()), 0u);

    // A write that fails part-way keeps the old file and leaves no other.
    const std::string path = dir.Write("old.bmp", "old");
    {
        // 600 bytes hold the headers and a few rows of a 64 by 64 image, so the write starts and
        // then fails. The inner block ends the limit before the checks that follow.
        FileSizeLimit limit(600);
        ASSERT_TRUE(limit.Ok());
        EXPECT_FALSE(SaveAsBmp(Pattern(64, 64), path, 0, false, nullptr, false));
    }
    EXPECT_EQ(TempDir::Read(path), "old");
    // The one file is old.bmp; a partly written temporary file would make it two.
    EXPECT_EQ(FilesIn(dir.Path()), 1u);

    // An open file that refuses writes.
    wxFile readOnly(path, wxFile::read);
    EXPECT_FALSE(SaveAsBmp(Pattern(4, 4), "", 0, false, &readOnly, true));
}

TEST(SaveAsBmp, ReplacesExistingFileWithPlainPermissions)
{
    TempDir dir;
    // The old file is far longer than the new one, so bytes left over from it would show in the
    // size check.
    const std::string path = dir.Write("x.bmp", std::string(5000, 'z'));
    // Fixes the umask so that the mode below does not depend on the environment: 0666 without 022
    // is 0644. It is put back before the first ASSERT, which could leave the test early.
    const mode_t old = umask(022);
    const bool saved = SaveAsBmp(Pattern(2, 2, false), path, 0, false, nullptr, false);
    umask(old);
    ASSERT_TRUE(saved);
    EXPECT_EQ(TempDir::Read(path).size(), 54u + 16u);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

TEST(SaveAsBmp, PillowReadsWhatWeWrite)
{
    // Skips rather than fails where Pillow is missing, as it is an outside tool and not part of
    // the build.
    if (outside::PythonWithPillow().empty())
        GTEST_SKIP() << "Pillow (python3-pil) is not installed";
    TempDir dir;
    wxImage rgb = Pattern(5, 3, false);
    wxImage rgba = Pattern(7, 4, true);
    rgba.SetAlpha(0, 0, 255);

    ASSERT_TRUE(SaveAsBmp(rgb, dir.File("rgb.bmp"), 0, false, nullptr, false));
    outside::Result r = outside::RunPillow(kPillowDump, {dir.File("rgb.bmp")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, PillowPixels(rgb, false) + "\n");

    // The bit-field form carries alpha, which readers honour.
    ASSERT_TRUE(SaveAsBmp(rgba, dir.File("v4.bmp"), 0, true, nullptr, false));
    r = outside::RunPillow(kPillowDump, {dir.File("v4.bmp")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, PillowPixels(rgba, true) + "\n");

    // The plain 32-bit form is read as colour only; transparent pixels are black.
    ASSERT_TRUE(SaveAsBmp(rgba, dir.File("v3.bmp"), 0, false, nullptr, false));
    r = outside::RunPillow(kPillowDump, {dir.File("v3.bmp")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The colours must be blackened while the copy still has alpha to test; ClearAlpha comes after
    // that. The original stays as it was.
    wxImage flattened = rgba.Copy();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x)
            if (flattened.GetAlpha(x, y) == 0)
                flattened.SetRGB(x, y, 0, 0, 0);
    flattened.ClearAlpha();
    EXPECT_EQ(r.output, PillowPixels(flattened, false) + "\n");
}

TEST(SaveImage, DispatchesByType)
{
    wxLogNull quiet;
    TempDir dir;
    const wxImage image = Pattern(6, 5);
    EXPECT_TRUE(SaveImage(image, dir.File("a.bmp"), wxBITMAP_TYPE_BMP, 96, true));
    // The last argument of SaveImage asks for the version 4 header, seen here as an info size of
    // 108.
    EXPECT_EQ(U32(TempDir::Read(dir.File("a.bmp")), 14), 108u);

    EXPECT_TRUE(SaveImage(image, dir.File("a.png"), wxBITMAP_TYPE_PNG, 0, false));
    wxImage back(dir.File("a.png"), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(back.IsOk());
    EXPECT_EQ(0, memcmp(back.GetData(), image.GetData(), 6 * 5 * 3));
    ASSERT_TRUE(back.HasAlpha());
    EXPECT_EQ(0, memcmp(back.GetAlpha(), image.GetAlpha(), 6 * 5));

    EXPECT_TRUE(SaveImage(image, dir.File("a.jpg"), wxBITMAP_TYPE_JPEG, 0, false));
    // JPEG loses detail, so the pixels are not compared; the two start bytes show which writer
    // ran.
    EXPECT_EQ(TempDir::Read(dir.File("a.jpg")).substr(0, 2), "\xFF\xD8");

    EXPECT_FALSE(SaveImage(image, dir.File("a.gif"), wxBITMAP_TYPE_GIF, 0, false));
    EXPECT_FALSE(SaveImage(wxImage(), dir.File("b.png"), wxBITMAP_TYPE_PNG, 0, false));
    // The BMP, PNG and JPEG. Neither the unsupported type nor the invalid image left a file
    // behind.
    EXPECT_EQ(FilesIn(dir.Path()), 3u);
}

TEST(SaveAsPng, AppendsIntoOpenFileAndCountsBytes)
{
    TempDir dir;
    const wxImage image = Pattern(9, 9);
    wxFile file;
    ASSERT_TRUE(file.Create(dir.File("host.bin")));
    ASSERT_EQ(file.Write("head", 4), 4u);
    // Starts at a value the call has to replace, so a count left untouched would fail the checks
    // below.
    size_t count = 99;
    ASSERT_TRUE(SaveAsPng(image, "", 0, &file, &count));
    EXPECT_EQ(file.Tell(), static_cast<wxFileOffset>(4 + count));
    file.Close();
    const std::string all = TempDir::Read(dir.File("host.bin"));
    ASSERT_EQ(all.size(), 4 + count);
    EXPECT_EQ(all.substr(4, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(FilesIn(dir.Path()), 1u);

    ASSERT_TRUE(SaveAsPng(image, dir.File("alone.png"), 0, nullptr));
    // A PNG appended to an open file has the same bytes as one saved on its own.
    EXPECT_EQ(TempDir::Read(dir.File("alone.png")), all.substr(4));

    size_t none = 7;
    EXPECT_FALSE(SaveAsPng(wxImage(), "", 0, &file, &none));
    // The count is set to 0 on failure too, so a caller adding it to an offset does not use an old
    // value.
    EXPECT_EQ(none, 0u);
}
