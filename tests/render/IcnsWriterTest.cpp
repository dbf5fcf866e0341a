/*
 * Checks the ICNS writer from its run-length packer up to whole files. Renders builds test images
 * that can be told apart, SaveICNS writes them, and Elements splits the file again so that types,
 * lengths and contents can be traced to their source image. Unpack undoes the packing without
 * using the writer's code. Further tests cover failed writes, which must leave the folder as it
 * was, and the helper functions, and the last one has outside programs read the same files.
 */
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "OutsideReaders.h"
#include "PixelTestImages.h"
#include "WriteFailure.h"
#include "render/IcnsWriter.h"
#include "support/TempDir.h"

#include <random>

using namespace pixeltest;

namespace {

using Bytes = std::vector<unsigned char>;

// Counts hidden files too, so a leftover temporary file would be noticed. Without wxDIR_DIRS the
// count stays in the top folder.
size_t FilesIn(const std::string& folder)
{
    wxArrayString files;
    return wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
}

// The reader's side of the packing, written independently of the packer.
Bytes Unpack(const Bytes& packed, size_t* consumed, size_t wanted)
{
    Bytes out;
    size_t i = 0;
    // Stops once wanted bytes are out, because several packed planes follow one another with no
    // marker between them. Input that ends early gives a short result.
    while (out.size() < wanted && i < packed.size()) {
        const unsigned c = packed[i++];
        // Codes below 128 announce c + 1 literal bytes; the others repeat the next byte c - 125
        // times, so 128 means three copies.
        if (c < 128) {
            for (unsigned k = 0; k <= c && i < packed.size(); ++k)
                out.push_back(packed[i++]);
        } else if (i < packed.size()) {
            out.insert(out.end(), c - 125, packed[i++]);
        }
    }
    // Tells the caller where the next plane begins.
    if (consumed)
        *consumed = i;
    return out;
}

struct Element {
    std::string type;
    // As stored in the file, counting the 8-byte element header.
    unsigned long length;
    std::string data; // after the header (and the it32 zeros)
};

std::vector<Element> Elements(const std::string& icns)
{
    std::vector<Element> elements;
    // The first 8 bytes are the file's own magic and total length.
    size_t at = 8;
    while (at + 8 <= icns.size()) {
        Element e{icns.substr(at, 4), BE32(icns, at + 4), {}};
        // An it32 element has four extra bytes between its header and the packed planes.
        const size_t skip = e.type == "it32" ? 12 : 8;
        // A length too small for its header or running past the end stops the walk. The list is
        // then short, which the callers' comparison of types reveals.
        if (e.length < skip || at + e.length > icns.size())
            break;
        e.data = icns.substr(at + skip, e.length - skip);
        elements.push_back(e);
        at += e.length;
    }
    return elements;
}

// Joins the type codes with spaces in file order, so one string comparison covers order, number
// and duplicates.
std::string Types(const std::vector<Element>& elements)
{
    std::string out;
    for (const Element& e : elements)
        out += (out.empty() ? "" : " ") + e.type;
    return out;
}

// Every render differs, so an element can be traced to the image it came from.
wxImage Render(int w, int seed)
{
    wxImage image = Pattern(w, w);
    // Replaces the blue byte by a value made from seed and row: seed 2 gives 74 in row 0 and 79 in
    // row 5, wrapping past 255.
    for (int i = 0; i < w * w; ++i)
        image.GetData()[3 * i + 2] = static_cast<unsigned char>(seed * 37 + i / w);
    return image;
}

// Seeds count up from 1 in list order, so two renders of the same width still differ.
ArrayOfImages Renders(std::initializer_list<int> widths)
{
    ArrayOfImages images;
    int seed = 0;
    for (int w : widths)
        images.Add(Render(w, ++seed));
    return images;
}

// A failed decode returns an image that is not Ok, which SamePixels counts as a mismatch.
wxImage DecodePng(const std::string& bytes)
{
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    image.LoadFile(stream, wxBITMAP_TYPE_PNG);
    return image;
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    // Equal sizes and equal presence of alpha must be settled first, since the comparisons below
    // read the same number of bytes from both images.
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha())
        return false;
    const size_t n = static_cast<size_t>(a.GetWidth()) * a.GetHeight();
    return memcmp(a.GetData(), b.GetData(), 3 * n) == 0 && (!a.HasAlpha() || memcmp(a.GetAlpha(), b.GetAlpha(), n) == 0);
}

} // namespace

// A run needs at least three equal bytes, so pairs stay literal. Chunks hold at most 128 bytes and
// are cut from the end, which puts the remainder first: 131 equal bytes become a run of 3 and then
// a run of 128, codes 128 and 253.
TEST(AppleRleCompress, PacksRunsAndLiteralsFromTheEnd)
{
    const unsigned char A = 'A', B = 'B', C = 'C', V = 'V';
    Bytes distinct(200);
    for (size_t i = 0; i < distinct.size(); ++i)
        distinct[i] = static_cast<unsigned char>(i);
    // 200 distinct bytes split into 72 and 128 literals, with codes one below those lengths, 71
    // and 127.
    Bytes distinctPacked{71};
    distinctPacked.insert(distinctPacked.end(), distinct.begin(), distinct.begin() + 72);
    distinctPacked.push_back(127);
    distinctPacked.insert(distinctPacked.end(), distinct.begin() + 72, distinct.end());
    struct Case {
        const char* name;
        Bytes in, out;
    } cases[] = {
        {"empty", {}, {}},
        {"one", {A}, {0, A}},
        {"four equal", {A, A, A, A}, {129, A}},
        {"three distinct", {A, B, C}, {2, A, B, C}},
        {"run then literal", {A, A, A, B}, {128, A, 0, B}},
        {"literal then run", {B, A, A, A}, {0, B, 128, A}},
        {"pairs stay literal", {A, A, B, B}, {3, A, A, B, B}},
        {"129 equal", Bytes(129, V), {0, V, 253, V}},
        {"130 equal", Bytes(130, V), {1, V, V, 253, V}},
        {"131 equal", Bytes(131, V), {128, V, 253, V}},
        {"256 equal", Bytes(256, V), {253, V, 253, V}},
        {"200 distinct", distinct, distinctPacked},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppleRleCompress(c.in.data(), c.in.size()), c.out) << c.name;
}

TEST(AppleRleCompress, RoundTripsWithinBound)
{
    // The fixed seed makes every run draw the same inputs, so a failing trial number can be
    // repeated.
    std::mt19937 random(12345);
    for (int trial = 0; trial < 300; ++trial) {
        const size_t n = random() % 2000;
        const unsigned alphabet = 1 + random() % 4; // few values give long runs
        Bytes in(n);
        for (auto& b : in)
            b = static_cast<unsigned char>(random() % alphabet * 60);
        // Every third trial is overwritten with bytes from the full range, which give mostly
        // literals in place of long runs.
        if (trial % 3 == 0)
            for (auto& b : in)
                b = static_cast<unsigned char>(random());
        const Bytes packed = AppleRleCompress(in.data(), n);
        size_t consumed = 0;
        ASSERT_EQ(Unpack(packed, &consumed, n), in) << "trial " << trial;
        EXPECT_EQ(consumed, packed.size());
        // The worst case is one code byte for each 128 literals plus one for the remainder: 200
        // distinct bytes take 200 + 1 + 1 = 202.
        EXPECT_LE(packed.size(), n + n / 128 + 1);
        for (size_t i = 0; i < packed.size();) {
            const unsigned c = packed[i];
            ASSERT_LT(c, 254u) << "codes 254 and 255 never occur";
            // Steps from code to code: a literal chunk takes its code and c + 1 bytes, a run takes
            // two bytes in all.
            i += c < 128 ? c + 2 : 2;
        }
    }
}

TEST(SaveICNS, FullSetOrderLengthsAndContent)
{
    TempDir dir;
    const ArrayOfImages images = Renders({16, 32, 32, 48, 64, 128, 256, 512, 1024});
    ASSERT_TRUE(SaveICNS(images, dir.File("full.icns")));
    const std::string icns = TempDir::Read(dir.File("full.icns"));
    ASSERT_EQ(icns.substr(0, 4), "icns");
    EXPECT_EQ(BE32(icns, 4), icns.size());
    const std::vector<Element> elements = Elements(icns);
    ASSERT_EQ(Types(elements), "h8mk icp4 icp5 icp6 ic07 ic08 ic09 ic10 ic11 ic13 ic14 "
                               "ih32 il32 is32 it32 l8mk s8mk t8mk");
    // Starting from the 8-byte file header, the element lengths must add up to the whole file, so
    // there are no gaps or trailing bytes.
    size_t sum = 8;
    for (const Element& e : elements)
        sum += e.length;
    EXPECT_EQ(sum, icns.size());

    // Which render each element comes from; the second 32 is the ic11.
    const std::map<std::string, int> source{
        {"h8mk", 3}, {"icp4", 0}, {"icp5", 1}, {"icp6", 4}, {"ic07", 5}, {"ic08", 6}, {"ic09", 7}, {"ic10", 8},
        {"ic11", 2}, {"ic13", 6}, {"ic14", 7}, {"ih32", 3}, {"il32", 1}, {"is32", 0}, {"it32", 5},
        {"l8mk", 1}, {"s8mk", 0}, {"t8mk", 5}};
    for (const Element& e : elements) {
        const wxImage& image = images[source.at(e.type)];
        const size_t n = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
        // Masks are stored unpacked, one alpha byte for each pixel.
        if (e.type.substr(1) == "8mk") {
            EXPECT_EQ(e.length, 8 + n) << e.type;
            EXPECT_EQ(e.data, std::string(reinterpret_cast<const char*>(image.GetAlpha()), n)) << e.type;
        } else if (e.type.substr(2) == "32") {
            EXPECT_EQ(e.length, (e.type == "it32" ? 12 : 8) + e.data.size()) << e.type;
            if (e.type == "it32") {
                // The four bytes between the it32 header and its packed data must be zero.
                EXPECT_EQ(icns.substr(icns.find("it32") + 8, 4), std::string(4, '\0'));
            }
            const Bytes packed(e.data.begin(), e.data.end());
            size_t used = 0;
            Bytes planes;
            // Red, green and blue are packed one after the other as whole planes, so each round
            // starts where the last one stopped reading.
            for (int channel = 0; channel < 3; ++channel) {
                size_t consumed = 0;
                const Bytes rest(packed.begin() + used, packed.end());
                const Bytes plane = Unpack(rest, &consumed, n);
                used += consumed;
                ASSERT_EQ(plane.size(), n) << e.type;
                for (size_t i = 0; i < n; ++i)
                    ASSERT_EQ(plane[i], image.GetData()[3 * i + channel]) << e.type << " channel " << channel;
            }
            // Nothing may follow the third plane.
            EXPECT_EQ(used, packed.size()) << e.type;
        } else {
            EXPECT_EQ(e.data.substr(0, 8), "\x89PNG\r\n\x1a\n") << e.type;
            EXPECT_TRUE(SamePixels(DecodePng(e.data), image)) << e.type;
        }
    }
    const auto mask = std::find_if(elements.begin(), elements.end(), [](const Element& e) { return e.type == "h8mk"; });
    // 48 x 48 mask bytes plus the 8-byte header.
    EXPECT_EQ(mask->length, 2312u);
}

// Neighbouring 32-pixel renders yield a single ic11, even when there are three, and that render
// adds no il32 or l8mk. With a 16 between them, both are ordinary icp5 renders. Widths 24 and 96
// have no element and are passed over.
TEST(SaveICNS, RunsOf32PixelRenders)
{
    struct Case {
        std::vector<int> widths;
        const char* types;
    } cases[] = {
        {{32}, "icp5 il32 l8mk"},
        {{32, 32}, "icp5 ic11 il32 l8mk"},
        {{32, 32, 32}, "icp5 icp5 ic11 il32 il32 l8mk l8mk"},
        {{32, 16, 32}, "icp4 icp5 icp5 il32 il32 is32 l8mk l8mk s8mk"},
        {{24, 48, 96}, "h8mk ih32"},
        {{256}, "ic08 ic13"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        ArrayOfImages images;
        int seed = 0;
        for (int w : c.widths)
            images.Add(Render(w, ++seed));
        ASSERT_TRUE(SaveICNS(images, dir.File("x.icns")));
        EXPECT_EQ(Types(Elements(TempDir::Read(dir.File("x.icns")))), c.types);
    }
}

// First come inputs with nothing to store: unsupported widths, an empty list and an image that is
// not square. Then come writes that cannot finish, into a missing folder or under a file size
// limit.
TEST(SaveICNS, NothingToWriteOrFailedWriteLeavesNoFile)
{
    wxLogNull quiet;
    TempDir dir;
    EXPECT_FALSE(SaveICNS(Renders({24}), dir.File("a.icns")));
    EXPECT_FALSE(SaveICNS(Renders({24, 96}), dir.File("b.icns")));
    EXPECT_FALSE(SaveICNS(ArrayOfImages(), dir.File("c.icns")));
    ArrayOfImages oblong;
    oblong.Add(Pattern(32, 16));
    EXPECT_FALSE(SaveICNS(oblong, dir.File("d.icns")));
    EXPECT_FALSE(SaveICNS(Renders({16}), dir.File("none/e.icns")));
    EXPECT_EQ(FilesIn(dir.Path()), 0u);

    const std::string path = dir.Write("kept.icns", "old");
    // 4 bytes stop within the file header, and even 3000 are too few, as the 128-pixel mask alone
    // takes 16392. Each failure must leave the old file's content in place.
    for (rlim_t limit : {4, 100, 3000}) {
        FileSizeLimit full(limit);
        ASSERT_TRUE(full.Ok());
        EXPECT_FALSE(SaveICNS(Renders({16, 128}), path)) << limit;
    }
    EXPECT_EQ(TempDir::Read(path), "old");
    // Only the kept file may remain, so an unfinished temporary file would fail this count.
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

TEST(SaveICNS, RenderWithoutAlphaIsStoredOpaque)
{
    TempDir dir;
    ArrayOfImages images;
    images.Add(Filled(16, 16, 1, 2, 3, -1));
    ASSERT_TRUE(SaveICNS(images, dir.File("o.icns")));
    const std::vector<Element> elements = Elements(TempDir::Read(dir.File("o.icns")));
    ASSERT_EQ(Types(elements), "icp4 is32 s8mk");
    // Without an alpha plane the mask is filled with 255 for each of the 16 x 16 pixels.
    EXPECT_EQ(elements[2].data, std::string(256, '\xFF'));
}

TEST(MacImageHelpers, KindsOrderAndBigEndianWords)
{
    EXPECT_EQ(RsrcTypeOrder("h8mk"), 0);
    EXPECT_EQ(RsrcTypeOrder("t8mk"), 34);
    // An unknown type also gives 0, the position of h8mk, so the result alone does not tell the
    // two apart.
    EXPECT_EQ(RsrcTypeOrder("zzzz"), 0);
    for (int kind = 0; kind < kMacIconKinds; ++kind)
        EXPECT_STREQ(RscTypes_Order[RsrcTypeOrder(MacIconSpecs[kind].type)], MacIconSpecs[kind].type);

    MacIconImage element;
    ASSERT_TRUE(MakeMacImage(Pattern(16, 16), 5, element));
    EXPECT_EQ(element.maskDepth, 8);
    EXPECT_EQ(element.mask.size(), 256u);
    // The element still holds the 256-byte mask from the call before, so this also shows that the
    // mask is emptied for a kind that has none.
    ASSERT_TRUE(MakeMacImage(Pattern(64, 64), 26, element));
    EXPECT_TRUE(element.mask.empty());
    EXPECT_FALSE(MakeMacImage(Pattern(16, 16, false), 5, element));

    // Both buffers start with a byte in them to show that a failed call clears them.
    Bytes packed{1}, alpha{1};
    EXPECT_FALSE(Make32bppMacImage(Pattern(4, 4, false), packed, alpha));
    EXPECT_TRUE(packed.empty() && alpha.empty());

    MacIconImageList list(3);
    list[0].kind = 21; // t8mk
    list[1].kind = 19; // h8mk
    // Two entries of the same kind, told apart by width, show that sorting keeps equal kinds in
    // their original order.
    list[2].kind = 21;
    list[0].width = 1;
    list[2].width = 2;
    SortMacImages(list);
    EXPECT_EQ(list[0].kind, 19);
    EXPECT_EQ(list[1].width, 1);
    EXPECT_EQ(list[2].width, 2);

    TempDir dir;
    wxFile file;
    ASSERT_TRUE(file.Create(dir.File("w.bin")));
    ASSERT_TRUE(WriteAppleWord(file, 0x1234));
    ASSERT_TRUE(WriteAppleDWord(file, 0x89ABCDEF));
    // Closed before the content is checked through another handle, and then opened again for
    // reading.
    file.Close();
    EXPECT_EQ(TempDir::Read(dir.File("w.bin")), "\x12\x34\x89\xAB\xCD\xEF");
    ASSERT_TRUE(file.Open(dir.File("w.bin")));
    wxUint16 word = 0;
    wxUint32 dword = 0;
    ASSERT_TRUE(ReadAppleWord(file, &word));
    ASSERT_TRUE(ReadAppleDWord(file, &dword));
    EXPECT_EQ(word, 0x1234);
    EXPECT_EQ(dword, 0x89ABCDEFu);
    // All six bytes have been read, so a further read must report failure.
    EXPECT_FALSE(ReadAppleWord(file, &word));
}

TEST(SaveICNS, OutsideReadersAgree)
{
    if (outside::PythonWithPillow().empty())
        GTEST_SKIP() << "Pillow (python3-pil) is not installed";
    TempDir dir;
    ArrayOfImages images = Renders({16, 32, 32, 48, 64, 128, 256, 512, 1024});
    // Pillow shows one picture for 32 pixels whether asked for 32 at 1x or 16
    // at 2x, so both 32-pixel renders are the same here (the element test
    // above tells them apart).
    images[2] = images[1];
    ASSERT_TRUE(SaveICNS(images, dir.File("full.icns")));

    // Pillow reads every element type we write; each size must give the render.
    const char* script = R"(
import sys
from PIL import Image
im = Image.open(sys.argv[1])
for size in sorted(im.info['sizes']):
    im.size = size
    im.load()
    frame = im.convert('RGBA')
    total = 0
    for i, p in enumerate(frame.getdata()):
        total += (i + 1) * (p[0] + 3 * p[1] + 5 * p[2] + 7 * p[3])
    print(size[0], size[1], size[2], frame.size[0], total)
)";
    const outside::Result r = outside::RunPillow(script, {dir.File("full.icns")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Repeats the script's sum, and the two must stay in step. The pixel's position and a
    // different weight for each channel make swapped pixels or channels count. A 1024-pixel image
    // can reach about 2.2e15, hence the 64-bit total.
    auto checksum = [](const wxImage& image) {
        unsigned long long total = 0;
        const int w = image.GetWidth();
        for (int i = 0; i < w * image.GetHeight(); ++i) {
            const Rgba p = At(image, i % w, i / w);
            total += static_cast<unsigned long long>(i + 1) * (p.r + 3 * p.g + 5 * p.b + 7 * p.a);
        }
        return std::to_string(total);
    };
    // Point size, scale, the render shown there.
    const struct {
        // The rows follow the script's sorted order, since the output is compared as one text.
        // Points times scale gives the pixel width: 128 at scale 2 is the 256-pixel render, index
        // 6.
        int points, scale, render;
    } sizes[] = {{16, 1, 0}, {16, 2, 1}, {32, 1, 1}, {48, 1, 3}, {64, 1, 4}, {128, 1, 5},
                 {128, 2, 6}, {256, 1, 6}, {256, 2, 7}, {512, 1, 7}, {512, 2, 8}};
    std::string expected;
    for (const auto& s : sizes)
        expected += std::to_string(s.points) + " " + std::to_string(s.points) + " " + std::to_string(s.scale) + " " +
                    std::to_string(s.points * s.scale) + " " + checksum(images[s.render]) + "\n";
    EXPECT_EQ(r.output, expected);

    // The packed forms alone, so Pillow cannot fall back on a PNG of the same size.
    for (int w : {16, 32, 48, 128}) {
        ArrayOfImages one;
        one.Add(Render(w, 9));
        MacIconImageList elements;
        ASSERT_TRUE(CreateMacImagesFromIcon(one, elements));
        // The four dots hold the place of the total length, which is filled in once all elements
        // are appended.
        std::string file = "icns....";
        for (const MacIconImage& e : elements) {
            const std::string type = MacIconSpecs[e.kind].type;
            if (type.substr(0, 2) == "ic")
                continue; // the PNG forms
            const bool it32 = type == "it32";
            // The stored length counts the header and, for it32, the four zero bytes written
            // before the data.
            const size_t length = 8 + (it32 ? 4 : 0) + e.data.size();
            file += type;
            // Highest byte first, as ICNS lengths are big-endian.
            for (int shift : {24, 16, 8, 0})
                file += static_cast<char>(length >> shift & 0xFF);
            if (it32)
                file += std::string(4, '\0');
            file.append(e.data.begin(), e.data.end());
        }
        for (int k = 0; k < 4; ++k)
            file[4 + k] = static_cast<char>(file.size() >> (24 - 8 * k) & 0xFF);
        const std::string path = dir.Write("packed.icns", file);
        const outside::Result p = outside::RunPillow(script, {path});
        ASSERT_EQ(p.exitCode, 0) << p.output;
        EXPECT_EQ(p.output, std::to_string(w) + " " + std::to_string(w) + " 1 " + std::to_string(w) + " " +
                                checksum(one[0]) + "\n");
    }

    // icns2png cannot parse the PNG types but walks every element.
    if (outside::Available("icns2png")) {
        // The 18 elements are those of the full set test. The sizes listed are unpacked ones: 128
        // x 128 x 4 = 65536 and 48 x 48 = 2304.
        const outside::Result l = outside::Run({"icns2png", "-l", dir.File("full.icns")});
        EXPECT_NE(l.output.find("18 elements total found"), std::string::npos) << l.output;
        EXPECT_NE(l.output.find("'it32' 128x128 32-bit icon (65536 bytes"), std::string::npos) << l.output;
        EXPECT_NE(l.output.find("'h8mk' 48x48 8-bit mask (2304 bytes)"), std::string::npos) << l.output;
    }
}
