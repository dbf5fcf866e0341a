#include "render/IcoWriter.h"

#include "render/BmpWriter.h"
#include "render/ImageFileOutput.h"
#include "render/ImageMasks.h"
#include "render/PngEncoding.h"

#include <cstdint>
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

} // namespace

bool SaveICO(const ArrayOfImages& images, const wxString& path)
{
    const size_t count = images.GetCount();
    if (count == 0 || count > 0xFFFF)
        return false;

    // Header and directory first; each entry is filled in as its image is
    // appended, then the whole file is written in one go.
    std::vector<unsigned char> ico(kHeaderSize + kEntrySize * count, 0);
    PutU16(ico.data() + 2, 1);
    PutU16(ico.data() + 4, static_cast<uint32_t>(count));
    std::vector<unsigned char> data;
    for (size_t i = 0; i < count; ++i) {
        if (!images[i].IsOk())
            return false;
        // Every entry states 32 bits, so an image without alpha is stored
        // opaque rather than with 24 bits under that claim.
        const wxImage image = ImageWithAlpha(images[i]);
        const bool png = image.GetWidth() >= kPngFromWidth;
        const bool encoded = png ? VxEncodePng(image, data)
                                 : EncodeBmp(image, 0, false, true, data);
        if (!encoded)
            return false;
        const size_t offset = ico.size();
        if (offset + data.size() > std::numeric_limits<uint32_t>::max())
            return false;
        unsigned char* entry = ico.data() + kHeaderSize + kEntrySize * i;
        entry[0] = png ? 0 : static_cast<unsigned char>(image.GetWidth() & 0xFF);
        entry[1] = png ? 0 : static_cast<unsigned char>(image.GetHeight() & 0xFF);
        PutU16(entry + 4, 1);
        PutU16(entry + 6, 32);
        PutU32(entry + 8, static_cast<uint32_t>(data.size()));
        PutU32(entry + 12, static_cast<uint32_t>(offset));
        ico.insert(ico.end(), data.begin(), data.end());
    }
    return WriteWholeFile(path, ico);
}
