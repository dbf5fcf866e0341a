#include "rasterout/ImageStrips.h"

#include <cstring>
#include <vector>

#include "app/OptionGlobals.h"
#include "export/IconGenerationJob.h"
#include "render/ImageResampling.h"
#include "render/ImageSaving.h"

namespace {

// File of each slot's strip, per variant, named by the job that created it.
std::vector<wxString> gsaStripPaths[3];

wxImage* StripArray(vxStripVariant variant)
{
    switch (variant) {
    case vxStripNormal: return gpImageStripNormal;
    case vxStripHot: return gpImageStripHot;
    case vxStripDisabled: return gpImageStripDisabled;
    }
    return nullptr;
}

// Copies the cell's pixels (and alpha, transparent where the cell has none)
// into the strip at column x.
void CopyCell(wxImage& strip, const wxImage& cell, int x)
{
    const int width = cell.GetWidth();
    const int height = cell.GetHeight();
    unsigned char* stripData = strip.GetData();
    const unsigned char* cellData = cell.GetData();
    const int stripWidth = strip.GetWidth();
    for (int y = 0; y < height; ++y)
        std::memcpy(stripData + (size_t(y) * stripWidth + x) * 3,
                    cellData + size_t(y) * width * 3, size_t(width) * 3);
    if (!strip.HasAlpha())
        return;
    unsigned char* stripAlpha = strip.GetAlpha();
    const unsigned char* cellAlpha = cell.HasAlpha() ? cell.GetAlpha() : nullptr;
    for (int y = 0; y < height; ++y) {
        unsigned char* row = stripAlpha + size_t(y) * stripWidth + x;
        if (cellAlpha != nullptr)
            std::memcpy(row, cellAlpha + size_t(y) * width, size_t(width));
        else
            std::memset(row, 255, size_t(width));
    }
}

} // namespace

wxBitmapType vxRasterBitmapType(int format)
{
    switch (format) {
    case 2:
    case 3: return wxBITMAP_TYPE_BMP;
    case 4: return wxBITMAP_TYPE_JPEG;
    default: return wxBITMAP_TYPE_PNG;
    }
}

wxString vxRasterExtension(int format)
{
    switch (format) {
    case 1: return "png";
    case 2:
    case 3: return "bmp";
    case 4: return "jpg";
    default: return wxString();
    }
}

bool vxPutStripCell(vxStripVariant variant, int slot, const wxImage& image,
                    const wxString& stripPath)
{
    wxImage* strips = StripArray(variant);
    if (strips == nullptr || slot < 0 || slot >= vxImageStripSlotCount() || !image.IsOk() ||
        giImageStripCount <= 0 || giImageStripIndex < 0 ||
        giImageStripIndex >= giImageStripCount)
        return false;
    wxImage& strip = strips[slot];
    std::vector<wxString>& paths = gsaStripPaths[variant];
    if (!strip.IsOk()) {
        const int width = image.GetWidth() * giImageStripCount;
        strip = wxImage(width, image.GetHeight(), true);
        if (!strip.IsOk())
            return false;
        if (image.HasAlpha()) {
            strip.InitAlpha();
            std::memset(strip.GetAlpha(), 0, size_t(width) * image.GetHeight());
        }
        if (paths.size() < size_t(vxImageStripSlotCount()))
            paths.resize(size_t(vxImageStripSlotCount()));
        paths[size_t(slot)] = stripPath;
    }
    const int cellWidth = strip.GetWidth() / giImageStripCount;
    const int cellHeight = strip.GetHeight();
    wxImage cell = image;
    if (cell.GetWidth() != cellWidth || cell.GetHeight() != cellHeight)
        cell = ResampleRgbaImage(cell, cellWidth, cellHeight);
    if (!cell.IsOk())
        return false;
    CopyCell(strip, cell, giImageStripIndex * cellWidth);
    return true;
}

bool vxSaveImageStrips(const wxString& folder, int rasterKind)
{
    (void)folder; // each strip was named, inside the folder, by the job that created it
    bool ok = true;
    for (int variant = vxStripNormal; variant <= vxStripDisabled; ++variant) {
        wxImage* strips = StripArray(static_cast<vxStripVariant>(variant));
        std::vector<wxString>& paths = gsaStripPaths[variant];
        if (strips != nullptr) {
            const size_t slots = std::min(paths.size(), size_t(vxImageStripSlotCount()));
            for (size_t slot = 0; slot < slots; ++slot) {
                if (!strips[slot].IsOk() || paths[slot].empty())
                    continue;
                if (!SaveImage(strips[slot], paths[slot], vxRasterBitmapType(rasterKind),
                               gDefaultSaveBitmapPPI))
                    ok = false;
            }
        }
        paths.clear();
    }
    return ok;
}
