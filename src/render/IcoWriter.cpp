#include "render/IcoWriter.h"

#include "render/BmpWriter.h"
#include "render/ImageFileOutput.h"
#include "render/PngWriter.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr size_t kHeaderSize = 6;
constexpr size_t kEntrySize = 16;
constexpr int kPngFromWidth = 256;

void PutU16(unsigned char* at, uint32_t v)
{
    at[0] = static_cast<unsigned char>(v);
    at[1] = static_cast<unsigned char>(v >> 8);
}

void PutU32(unsigned char* at, uint32_t v)
{
    PutU16(at, v & 0xFFFF);
    PutU16(at + 2, v >> 16);
}

// Every entry states 32 bits, so an image without alpha is given an opaque
// plane rather than being written with 24 bits under that claim.
wxImage WithAlpha(const wxImage& image)
{
    if (image.HasAlpha())
        return image;
    wxImage copy = image.Copy();
    copy.InitAlpha();
    std::memset(copy.GetAlpha(), 255, static_cast<size_t>(copy.GetWidth()) * copy.GetHeight());
    return copy;
}

} // namespace

bool SaveICO(const ArrayOfImages& images, const wxString& path)
{
    const size_t count = images.GetCount();
    if (count == 0 || count > 0xFFFF)
        return false;
    for (size_t i = 0; i < count; ++i)
        if (!images[i].IsOk())
            return false;

    vxAtomicFile out(path);
    if (!out.Open())
        return false;
    unsigned char header[kHeaderSize] = {};
    PutU16(header + 2, 1);
    PutU16(header + 4, static_cast<uint32_t>(count));
    // The directory is written as zeros first and filled in once the offsets
    // and sizes of the images are known.
    std::vector<unsigned char> directory(kEntrySize * count, 0);
    if (!out.Write(header, sizeof header) || !out.Write(directory.data(), directory.size()))
        return false;

    for (size_t i = 0; i < count; ++i) {
        const wxImage image = WithAlpha(images[i]);
        unsigned char* entry = directory.data() + kEntrySize * i;
        const wxFileOffset offset = out.File().Tell();
        if (offset == wxInvalidOffset || offset > std::numeric_limits<uint32_t>::max())
            return false;
        const bool png = image.GetWidth() >= kPngFromWidth;
        entry[0] = png ? 0 : static_cast<unsigned char>(image.GetWidth() & 0xFF);
        entry[1] = png ? 0 : static_cast<unsigned char>(image.GetHeight() & 0xFF);
        PutU16(entry + 4, 1);
        PutU16(entry + 6, 32);
        PutU32(entry + 12, static_cast<uint32_t>(offset));
        size_t size = 0;
        if (png) {
            if (!SaveAsPng(image, wxString(), 0, &out.File(), &size))
                return false;
        } else {
            size = IcoBitmapSize(image.GetWidth(), image.GetHeight(), true);
            if (!SaveAsBmp(image, wxString(), 0, false, &out.File(), true))
                return false;
        }
        PutU32(entry + 8, static_cast<uint32_t>(size));
    }

    if (out.File().Seek(kHeaderSize) == wxInvalidOffset || !out.Write(directory.data(), directory.size()))
        return false;
    return out.Commit();
}
