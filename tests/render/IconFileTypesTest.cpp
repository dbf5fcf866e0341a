#include <cstdlib>
#include <memory>
#include <random>

#include <gtest/gtest.h>
#include <wx/file.h>

#include "app/Compression.h"
#include "fixtures/LibraryFixtures.h"
#include "render/IconFileTypes.h"
#include "support/TempDir.h"

TEST(IconFileTypes, TypeComesFromTheLowerCasedLastExtension)
{
    const struct {
        const char* path;
        int type;
    } cases[] = {
        {"ICON.SVG", 100},
        {"/lib/set/b.Mask.VXVI", 101},
        {"add.3.vxvi", 101},
        {"home.o.vxvi", 101},
        {"a.jpg", 17},
        {"a.JPEG", 17},
        {"a.gif", 13},
        {"a.bmp", 1},
        {"a.png", 15},
        {"a.pcx", 21},
        {"a.tif", 11},
        {"a.tiff", 11},
        {"noextension", -1},
        {"a.svgz", -1},
        {"", -1},
        {"/dir.svg/file", -1},
        {"a.", -1},
        {".svg", -1},
        {"/set/.vxvi", -1},
        {"/set/..vxvi", 101},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DetermineImageType(c.path), c.type) << c.path;
    EXPECT_TRUE(VxIsVectorImageType(100));
    EXPECT_TRUE(VxIsVectorImageType(101));
    EXPECT_FALSE(VxIsVectorImageType(15));
    EXPECT_FALSE(VxIsVectorImageType(-1));
}

namespace {

std::string BlockAnnouncing(const std::string& raw, uint32_t announced)
{
    std::string block = fixtures::PackBlock(raw);
    vxWriteLE32(reinterpret_cast<unsigned char*>(&block[4]), announced);
    return block;
}

} // namespace

TEST(IconFileTypes, UncompressFromFileReadsOneBlockAtThePosition)
{
    TempDir tmp;
    const std::string svg = "<svg width=\"320\" height=\"320\"/>";
    const std::string path = tmp.Write("a.bin", "HEAD" + fixtures::PackBlock(svg) + "trailing bytes");
    wxFile file(path, wxFile::read);
    ASSERT_TRUE(file.Seek(4) == 4);
    unsigned char* data = nullptr;
    const uint32_t length = vxUncompressFromFile(&data, &file);
    ASSERT_EQ(length, svg.size());
    std::unique_ptr<unsigned char, decltype(&std::free)> owned(data, &std::free);
    data[length] = 0;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data)), svg);
}

TEST(IconFileTypes, UncompressFromFileFailsOnBadBlocks)
{
    const std::string good = fixtures::PackBlock("<svg/>");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"cut inside the length", good.substr(0, 3)},
        {"length below 4", std::string("\x02\0\0\0\0\0", 6)},
        {"cut inside the block", good.substr(0, good.size() - 1)},
        {"length far beyond the file", std::string("\xF0\xFF\xFF\xFF", 4) + good.substr(4)},
        {"inflates to more than announced", BlockAnnouncing("<svg/>", 3)},
        {"empty drawing", fixtures::PackBlock("")},
        {"garbage stream", std::string("\x0A\0\0\0\x05\0\0\0garbag", 14)},
    };
    for (const auto& c : cases) {
        TempDir tmp;
        wxFile file(tmp.Write("b.bin", c.bytes), wxFile::read);
        unsigned char* data = reinterpret_cast<unsigned char*>(&data);
        unsigned char* const before = data;
        EXPECT_EQ(vxUncompressFromFile(&data, &file), 0u) << c.what;
        EXPECT_EQ(data, before) << c.what;
    }
    unsigned char* data = nullptr;
    EXPECT_EQ(vxUncompressFromFile(&data, nullptr), 0u);
}

TEST(IconFileTypes, ReadVxviGivesTheTextOrNothing)
{
    TempDir tmp;
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\"/>";
    const std::string vxvi = fixtures::MakeVxvi(svg);
    std::string text = "stale";
    EXPECT_TRUE(VxReadVxviText(tmp.Write("good.vxvi", vxvi), text));
    EXPECT_EQ(text, svg);

    const struct {
        const char* what;
        std::string bytes;
    } bad[] = {
        {"wrong magic", "VXVJ" + vxvi.substr(4)},
        {"magic only", "VXVI"},
        {"truncated", vxvi.substr(0, vxvi.size() - 2)},
        {"three bytes", "VXV"},
        {"empty drawing", fixtures::MakeVxvi("")},
    };
    for (const auto& c : bad) {
        text = "stale";
        EXPECT_FALSE(VxReadVxviText(tmp.Write("bad.vxvi", c.bytes), text)) << c.what;
        EXPECT_TRUE(text.empty()) << c.what;
    }
    EXPECT_FALSE(VxReadVxviText(tmp.File("missing.vxvi"), text));
    EXPECT_FALSE(VxReadVxviText(tmp.Path(), text));
}

TEST(IconFileTypes, DamagedVxviFilesNeverCrash)
{
    TempDir tmp;
    const std::string good = fixtures::MakeVxvi("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\"/>");
    std::mt19937 rng(42);
    for (int i = 0; i < 1000; ++i) {
        std::string bytes = good;
        if (rng() % 2) {
            bytes.resize(rng() % bytes.size());
        } else {
            for (int k = 0; k < 3; ++k)
                bytes[rng() % bytes.size()] = static_cast<char>(rng());
        }
        std::string text;
        if (VxReadVxviText(tmp.Write("d.vxvi", bytes), text)) {
            EXPECT_FALSE(text.empty());
        }
    }
}
