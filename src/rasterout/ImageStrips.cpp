/*
 * Assembles one wide image for each size slot and variant, with a cell for each job, and writes
 * the results in a raster format. The first job to reach a slot fixes the strip's size, alpha and
 * path, and cells put later adapt to it. Saving comes after the cells are in and skips slots that
 * hold no strip, so a size without images leaves no file.
 */
#include "rasterout/ImageStrips.h"

#include <cstring>
#include <vector>

#include "export/IconGenerationJob.h"
#include "render/ImageResampling.h"
#include "render/ImageSaving.h"

namespace {

// Copies the cell's pixels (and alpha, transparent where the cell has none)
// into the strip at column x.
void CopyCell(wxImage& strip, const wxImage& cell, int x)
{
    const int width = cell.GetWidth();
    const int height = cell.GetHeight();
    unsigned char* stripData = strip.GetData();
    const unsigned char* cellData = cell.GetData();
    const int stripWidth = strip.GetWidth();
    // Rows are copied one by one because the strip is wider than the cell. In a 96 pixel wide
    // strip, the cell at x = 64 has its row 1 at byte (96 + 64) * 3 = 480. Nothing is clipped
    // here: the caller must pass a cell that fits at x and is no taller than the strip.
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

wxBitmapType vxRasterBitmapType(vxRasterKind kind)
{
    switch (kind) {
    case vxRasterKind::BMP32:
    case vxRasterKind::BMP24: return wxBITMAP_TYPE_BMP;
    case vxRasterKind::JPEG: return wxBITMAP_TYPE_JPEG;
    case vxRasterKind::PNG: break;
    }
    return wxBITMAP_TYPE_PNG;
}

wxString vxRasterExtension(vxRasterKind kind)
{
    switch (kind) {
    case vxRasterKind::PNG: return "png";
    case vxRasterKind::BMP32:
    case vxRasterKind::BMP24: return "bmp";
    case vxRasterKind::JPEG: return "jpg";
    }
    return wxString();
}

namespace {

// The first job to reach a slot creates its strip, jobCount cells of its
// image's size, and names the file; the images of other jobs are resampled
// to that cell size.
bool PutCell(vxImageStrips& strips, int jobIndex, const vxStripCell& cell)
{
    // These checks come before the arrays are indexed and before jobCount is used as a divisor.
    if (cell.variant < 0 || cell.variant >= kVxStripVariantCount || cell.slot < 0 ||
        cell.slot >= strips.SlotCount() || !cell.image.IsOk() || strips.jobCount <= 0 ||
        jobIndex < 0 || jobIndex >= strips.jobCount)
        return false;
    wxImage& strip = strips.images[cell.variant][size_t(cell.slot)];
    if (!strip.IsOk()) {
        const int width = cell.image.GetWidth() * strips.jobCount;
        strip = wxImage(width, cell.image.GetHeight(), true);
        if (!strip.IsOk())
            return false;
        // Alpha starts at 0, so the cell of a job that puts nothing here stays transparent.
        // Whether the strip has alpha at all is settled by this first image.
        if (cell.image.HasAlpha()) {
            strip.InitAlpha();
            std::memset(strip.GetAlpha(), 0, size_t(width) * cell.image.GetHeight());
        }
        strips.paths[cell.variant][size_t(cell.slot)] = cell.stripPath;
    }
    // Undoes the multiplication made at creation: 4 jobs of 48 pixels give a strip 192 wide, so
    // each cell is 48 wide and job 2 starts at x = 96.
    const int cellWidth = strip.GetWidth() / strips.jobCount;
    const int cellHeight = strip.GetHeight();
    wxImage image = cell.image;
    if (image.GetWidth() != cellWidth || image.GetHeight() != cellHeight)
        image = ResampleRgbaImage(image, cellWidth, cellHeight);
    if (!image.IsOk())
        return false;
    CopyCell(strip, image, jobIndex * cellWidth);
    return true;
}

} // namespace

vxJobResult vxPutStripCells(vxImageStrips& strips, int jobIndex,
                            const std::vector<vxStripCell>& cells)
{
    // Stops at the first cell refused; cells put before it stay in their strips.
    for (const vxStripCell& cell : cells) {
        if (!PutCell(strips, jobIndex, cell))
            return vxJobResult::Failure(cell.stripPath, "the image does not fit its strip");
    }
    return vxJobResult::Success();
}

vxJobResult vxSaveImageStrips(const vxImageStrips& strips, vxRasterKind kind,
                              const vxRasterFileDetails& details, std::vector<vxJobResult>* later)
{
    vxJobResult result;
    for (int variant = vxStripNormal; variant <= vxStripDisabled; ++variant) {
        for (size_t slot = 0; slot < strips.images[variant].size(); ++slot) {
            const wxImage& strip = strips.images[variant][slot];
            const wxString& path = strips.paths[variant][slot];
            if (!strip.IsOk() || path.empty())
                continue;
            if (SaveImage(strip, path, vxRasterBitmapType(kind), details.ppi, details.bmpHeaderV4))
                continue;
            // The first failure is the one returned and further ones go to the caller's list, if
            // given. The loop runs on, so one file that cannot be written does not hold back the
            // other strips.
            if (result.ok)
                result = vxJobResult::WriteFailure(path);
            else if (later)
                later->push_back(vxJobResult::WriteFailure(path));
        }
    }
    return result;
}
