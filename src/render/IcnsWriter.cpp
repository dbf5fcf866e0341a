/*
 * Builds a macOS icon file in memory from a list of renders and writes it out in one step. Each
 * square render is turned, by its width, into PNG elements, packed colour elements with a separate
 * alpha mask, or both. The elements are then sorted by type code and written one after another
 * behind a type and a big-endian length, and the total length is filled in last. A kind is an
 * index into the spec table throughout, so the table and the enum of kinds must stay in step.
 */
#include "render/IcnsWriter.h"

#include "render/ImageFileOutput.h"
#include "render/ImageMasks.h"
#include "render/PngEncoding.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

// The position of an entry is its kind. Inserting or moving one shifts the values that enum Kind
// and kFirstPngKind rely on; it32, for example, must stay at index 20.
const MacIconSpec MacIconSpecs[kMacIconKinds] = {
    {"icl4", 32, 32, 4, 0},      {"icl8", 32, 32, 8, 0},     {"il32", 32, 32, 24, 0},
    {"ics4", 16, 16, 4, 0},      {"ics8", 16, 16, 8, 0},     {"is32", 16, 16, 24, 0},
    {"ICN#", 32, 32, 1, 1},      {"l8mk", 32, 32, 0, 8},     {"ics#", 16, 16, 1, 1},
    {"s8mk", 16, 16, 0, 8},      {"ICNm", 32, 32, 0, 1},     {"icsm", 16, 16, 0, 1},
    {"icm#", 16, 12, 1, 1},      {"icm4", 16, 12, 4, 0},     {"icm8", 16, 12, 8, 0},
    {"ich#", 48, 48, 1, 1},      {"ich4", 48, 48, 4, 0},     {"ich8", 48, 48, 8, 0},
    {"ih32", 48, 48, 24, 0},     {"h8mk", 48, 48, 0, 8},     {"it32", 128, 128, 24, 0},
    {"t8mk", 128, 128, 0, 8},    {"icmm", 16, 12, 0, 1},     {"ichm", 48, 48, 0, 1},
    {"icp4", 16, 16, 24, 0},     {"icp5", 32, 32, 24, 0},    {"icp6", 64, 64, 24, 0},
    {"ic07", 128, 128, 24, 0},   {"ic08", 256, 256, 24, 0},  {"ic09", 512, 512, 24, 0},
    {"ic10", 1024, 1024, 24, 0}, {"ic11", 32, 32, 24, 0},    {"ic12", 64, 64, 24, 0},
    {"ic13", 256, 256, 24, 0},   {"ic14", 512, 512, 24, 0},
};

// Must name exactly kMacIconKinds types: a missing one would leave a null pointer at the end,
// which RsrcTypeOrder would pass to strncmp.
const char* const RscTypes_Order[kMacIconKinds] = {
    "h8mk", "icp4", "icp5", "icp6", "ic07", "ic08", "ic09", "ic10", "ic11", "ic12", "ic13", "ic14",
    "ich#", "ich4", "ich8", "ichm", "icl4", "icl8", "icm#", "icm4", "icm8", "icmm", "ICN#", "ICNm",
    "ics#", "ics4", "ics8", "icsm", "ih32", "il32", "is32", "it32", "l8mk", "s8mk", "t8mk",
};

namespace {

// Each value is the index of the type of that name in MacIconSpecs.
enum Kind {
    kIl32 = 2, kIs32 = 5, kL8mk = 7, kS8mk = 9, kIh32 = 18, kH8mk = 19, kIt32 = 20, kT8mk = 21,
    kIcp4 = 24, kIcp5 = 25, kIcp6 = 26, kIc07 = 27, kIc08 = 28, kIc09 = 29, kIc10 = 30, kIc11 = 31,
    kIc13 = 33, kIc14 = 34,
};

// MakeMacImage stores kinds from this index on as PNG and packs those below it.
constexpr int kFirstPngKind = 24;
constexpr int kMaskKinds[] = {kL8mk, kS8mk, kH8mk, kT8mk};

bool IsIt32(int kind)
{
    return kind == kIt32;
}

// Finds the 8-bit mask by the size in its spec: 16 x 16 gives s8mk. Sizes without such a mask, for
// example 64 x 64, give -1.
int MaskKindFor(int width, int height)
{
    for (int kind : kMaskKinds)
        if (MacIconSpecs[kind].width == width && MacIconSpecs[kind].height == height)
            return kind;
    return -1;
}

// If the encoding fails, the element is returned without data, and BuildIcns later skips it.
MacIconImage PngElement(const wxImage& image, int kind)
{
    MacIconImage element;
    element.kind = kind;
    element.width = image.GetWidth();
    element.height = image.GetHeight();
    element.depth = 24;
    if (!MakePngMacImage(image, element.data))
        element.data.clear();
    return element;
}

// A packed colour element, followed by its alpha plane as a mask element of
// its own.
void AppendPacked(const wxImage& image, int kind, MacIconImageList& elements, MacIconImageList& masks)
{
    MacIconImage element;
    element.kind = kind;
    element.width = image.GetWidth();
    element.height = image.GetHeight();
    element.depth = 24;
    std::vector<unsigned char> alpha;
    // If packing fails, the element is still added, without data, and no mask is made for it.
    if (Make32bppMacImage(image, element.data, alpha)) {
        const int maskKind = MaskKindFor(image.GetWidth(), image.GetHeight());
        if (maskKind >= 0) {
            MacIconImage mask;
            mask.kind = maskKind;
            mask.width = image.GetWidth();
            mask.height = image.GetHeight();
            mask.depth = 0;
            mask.data = std::move(alpha);
            // Masks are gathered in their own list so that the caller can add them after all the
            // image elements of the same render.
            masks.push_back(std::move(mask));
        }
    }
    elements.push_back(std::move(element));
}


// Works by shifts, so the result does not depend on the byte order of the machine.
void PutBE32(unsigned char* at, wxUint32 v)
{
    at[0] = static_cast<unsigned char>(v >> 24);
    at[1] = static_cast<unsigned char>(v >> 16);
    at[2] = static_cast<unsigned char>(v >> 8);
    at[3] = static_cast<unsigned char>(v);
}

} // namespace

// Example: 5 5 5 7 is read from the end. The 7 becomes a literal, the three 5s a run, and work
// holds 7, 0, 5, 128; reversed, this is 128 5 0 7.
std::vector<unsigned char> AppleRleCompress(const unsigned char* bytes, size_t count)
{
    // Built from the last byte towards the first, then reversed: runs longer
    // than 128 are split from their end, so a short remainder sits at the start.
    std::vector<unsigned char> work;
    // Enough for input without repeats, which needs one control byte for each block of up to 128
    // literals.
    work.reserve(count + count / 128 + 1);
    size_t literals = 0;
    size_t i = count;
    while (i > 0) {
        const unsigned char v = bytes[i - 1];
        size_t run = 1;
        while (run < i && bytes[i - 1 - run] == v)
            ++run;
        i -= run;
        // Runs of one or two stay literals, because the run controls begin at 128, which means
        // three repeats.
        if (run >= 3) {
            // Open literals must be closed before the run is written, or their count would cover
            // bytes of the run. The control goes behind its bytes here because the final reversal
            // puts it in front.
            if (literals > 0) {
                work.push_back(static_cast<unsigned char>(literals - 1));
                literals = 0;
            }
            while (run > 0) {
                const size_t m = std::min<size_t>(run, 128);
                // A long run leaves a remainder that may be too short for a run control. For 130
                // equal bytes, 128 become control 253 and the other two a literal block with
                // control 1, giving 1 v v 253 v after the reversal.
                if (m >= 3) {
                    work.push_back(v);
                    work.push_back(static_cast<unsigned char>(m + 125));
                } else {
                    work.insert(work.end(), m, v);
                    work.push_back(static_cast<unsigned char>(m - 1));
                }
                run -= m;
            }
        } else {
            for (size_t k = 0; k < run; ++k) {
                work.push_back(v);
                // A control can announce at most 128 literals, so a full block is closed at once
                // with 127.
                if (++literals == 128) {
                    work.push_back(127);
                    literals = 0;
                }
            }
        }
    }
    // Closes the literals at the very start of the input, which no run follows in this backward
    // pass.
    if (literals > 0)
        work.push_back(static_cast<unsigned char>(literals - 1));
    std::reverse(work.begin(), work.end());
    return work;
}

bool MakePngMacImage(const wxImage& image, std::vector<unsigned char>& png)
{
    // Encoded in memory: the same bytes as the toolkit's PNG file, with no
    // temporary file to be left behind.
    return VxEncodePng(image, png);
}

bool Make32bppMacImage(const wxImage& image, std::vector<unsigned char>& packed, std::vector<unsigned char>& alpha)
{
    // Cleared before the checks, so that a refused image leaves nothing from an earlier call.
    packed.clear();
    alpha.clear();
    if (!image.IsOk() || !image.HasAlpha())
        return false;
    const size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    const unsigned char* rgb = image.GetData();
    std::vector<unsigned char> plane(count);
    // wxImage stores red, green and blue interleaved. Each colour is gathered into its own plane
    // and packed alone, so no run reaches from one plane into the next.
    for (int channel = 0; channel < 3; ++channel) {
        for (size_t i = 0; i < count; ++i)
            plane[i] = rgb[3 * i + channel];
        const std::vector<unsigned char> part = AppleRleCompress(plane.data(), count);
        packed.insert(packed.end(), part.begin(), part.end());
    }
    alpha.assign(image.GetAlpha(), image.GetAlpha() + count);
    return true;
}

// The size of the image is not compared with the spec of the kind, so the caller has to pass a
// matching render.
bool MakeMacImage(const wxImage& image, int kind, MacIconImage& element)
{
    element = MacIconImage();
    if (kind < 0 || kind >= kMacIconKinds || !image.IsOk())
        return false;
    element.kind = kind;
    element.width = image.GetWidth();
    element.height = image.GetHeight();
    element.depth = 24;
    if (kind >= kFirstPngKind)
        return MakePngMacImage(image, element.data);
    // The alpha plane stays inside this element, whereas AppendPacked makes a separate mask
    // element. BuildIcns writes only data, never mask.
    if (!Make32bppMacImage(image, element.data, element.mask))
        return false;
    element.maskDepth = 8;
    return true;
}

// Returns true even if no width matched; BuildIcns therefore also tests for an empty list.
bool CreateMacImagesFromIcon(const ArrayOfImages& images, MacIconImageList& elements)
{
    const size_t count = images.GetCount();
    for (size_t i = 0; i < count; ++i) {
        // Renders without alpha are stored opaque rather than losing their
        // packed elements.
        const wxImage image = ImageWithAlpha(images[i]);
        if (!image.IsOk() || image.GetWidth() != image.GetHeight())
            continue;
        MacIconImageList masks;
        switch (image.GetWidth()) {
        case 16:
            elements.push_back(PngElement(image, kIcp4));
            AppendPacked(image, kIs32, elements, masks);
            break;
        case 32:
            elements.push_back(PngElement(image, kIcp5));
            AppendPacked(image, kIl32, elements, masks);
            // A second 32-pixel render right after the first is the 16-point
            // double-resolution form.
            if (i + 1 < count && images[i + 1].IsOk() && images[i + 1].GetWidth() == 32) {
                // The second render is consumed here and yields only ic11. A third one of this
                // width would start again with icp5.
                ++i;
                elements.push_back(PngElement(ImageWithAlpha(images[i]), kIc11));
            }
            break;
        case 48:
            AppendPacked(image, kIh32, elements, masks);
            break;
        case 64:
            elements.push_back(PngElement(image, kIcp6));
            break;
        case 128:
            elements.push_back(PngElement(image, kIc07));
            AppendPacked(image, kIt32, elements, masks);
            break;
        case 256:
            // Both kinds have the same pixel size in MacIconSpecs, so one render serves for the
            // two; the same holds for 512.
            elements.push_back(PngElement(image, kIc08));
            elements.push_back(PngElement(image, kIc13));
            break;
        case 512:
            elements.push_back(PngElement(image, kIc09));
            elements.push_back(PngElement(image, kIc14));
            break;
        case 1024:
            elements.push_back(PngElement(image, kIc10));
            break;
        default:
            break;
        }
        // Added last, after a possible ic11, so the masks follow the image elements of their
        // render.
        for (MacIconImage& mask : masks)
            elements.push_back(std::move(mask));
    }
    return true;
}

int RsrcTypeOrder(const char* type)
{
    // Compares exactly four characters, with letter case: "ICN#" and "icm#" are different types.
    for (int i = 0; i < kMacIconKinds; ++i)
        if (std::strncmp(RscTypes_Order[i], type, 4) == 0)
            return i;
    return 0;
}

void SortMacImages(MacIconImageList& elements)
{
    std::stable_sort(elements.begin(), elements.end(), [](const MacIconImage& a, const MacIconImage& b) {
        // Every kind must be a valid index into MacIconSpecs, as it is looked up unchecked.
        return RsrcTypeOrder(MacIconSpecs[a.kind].type) < RsrcTypeOrder(MacIconSpecs[b.kind].type);
    });
}

namespace {

// The whole file in memory; false when no element can be made.
bool BuildIcns(const ArrayOfImages& images, std::vector<unsigned char>& icns)
{
    MacIconImageList elements;
    if (!CreateMacImagesFromIcon(images, elements) || elements.empty())
        return false;
    SortMacImages(elements);

    // The last four bytes hold the file length and are overwritten at the end, once it is known.
    icns = {'i', 'c', 'n', 's', 0, 0, 0, 8};
    for (const MacIconImage& element : elements) {
        if (element.data.empty())
            continue; // its encoding failed: left out, the rest still written
        const bool it32 = IsIt32(element.kind);
        // An element's length counts its own 8-byte header and, for it32, four more bytes before
        // the data: 100 bytes of data give 108, or 112 for it32.
        const uint64_t length = 8 + (it32 ? 4 : 0) + element.data.size();
        // Lengths are stored in 32 bits. The sum is formed in 64 bits and tested before anything
        // is appended, so it cannot wrap unnoticed.
        if (icns.size() + length > std::numeric_limits<wxUint32>::max())
            return false;
        // Starts as zeros, and bytes 8 to 11 stay so: they are the four extra bytes that only it32
        // writes.
        unsigned char header[12] = {};
        std::memcpy(header, MacIconSpecs[element.kind].type, 4);
        PutBE32(header + 4, static_cast<wxUint32>(length));
        icns.insert(icns.end(), header, header + (it32 ? 12 : 8));
        icns.insert(icns.end(), element.data.begin(), element.data.end());
    }
    // The address is taken only now, because the insertions above may have moved the buffer.
    PutBE32(icns.data() + 4, static_cast<wxUint32>(icns.size()));
    return true;
}

} // namespace

bool SaveICNS(const ArrayOfImages& images, const wxString& path)
{
    std::vector<unsigned char> icns;
    try {
        if (!BuildIcns(images, icns))
            return false;
    } catch (const std::bad_alloc&) {
        // The largest renders need some megabytes; running out is a failed
        // save, not the end of the program.
        return false;
    }
    // Reached only with the whole file built, so a failed build does not touch an existing file at
    // the path.
    return WriteWholeFile(path, icns);
}

// Most significant byte first: 0x12 0x34 reads as 0x1234. A short read returns false and leaves
// the value alone.
bool ReadAppleWord(wxFile& file, wxUint16* value)
{
    unsigned char b[2];
    if (!file.IsOpened() || file.Read(b, 2) != 2)
        return false;
    *value = static_cast<wxUint16>(b[0] << 8 | b[1]);
    return true;
}

bool WriteAppleWord(wxFile& file, wxUint16 value)
{
    const unsigned char b[2] = {static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
    return file.IsOpened() && file.Write(b, 2) == 2;
}

bool ReadAppleDWord(wxFile& file, wxUint32* value)
{
    // Each of the upper bytes is widened to 32 bits unsigned before its shift; as an int, a first
    // byte of 128 or more would be shifted into the sign bit.
    unsigned char b[4];
    if (!file.IsOpened() || file.Read(b, 4) != 4)
        return false;
    *value = static_cast<wxUint32>(b[0]) << 24 | static_cast<wxUint32>(b[1]) << 16 |
             static_cast<wxUint32>(b[2]) << 8 | b[3];
    return true;
}

bool WriteAppleDWord(wxFile& file, wxUint32 value)
{
    unsigned char b[4];
    PutBE32(b, value);
    return file.IsOpened() && file.Write(b, 4) == 4;
}
