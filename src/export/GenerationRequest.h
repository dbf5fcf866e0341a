#pragma once

// Everything the drivers and writers of one generation need to know, filled
// once from the configuration where a generation starts
// (VxGenerationRequestFromOptions) and passed down by const reference: no
// writer reads an option global, so two generations can run in one process
// and a test states its options in one value. The writers of vectorout/ and
// rasterout/ include this header; it includes nothing above the icon library.

#include <array>
#include <cstddef>
#include <vector>

#include <wx/colour.h>
#include <wx/string.h>

#include "export/OutputFormats.h"
#include "render/RasterFileDetails.h"

// What CreateRaster writes.
enum class vxRasterKind {
    PNG = 1,
    BMP32 = 2, // BMP with alpha, 32 bits per pixel
    BMP24 = 3, // BMP without transparency, 24 bits per pixel
    JPEG = 4,
};

// The scales and fixed sizes a raster output can be asked for, in the order
// of the size plan.
constexpr size_t kVxRasterScaleCount = 8;
constexpr int kVxRasterScales[kVxRasterScaleCount] = {100, 125, 150, 200, 300, 400, 500, 1000};
constexpr size_t kVxRasterFixedSizeCount = 16;
constexpr int kVxRasterFixedSizes[kVxRasterFixedSizeCount] = {
    16, 20, 24, 32, 40, 48, 60, 64, 80, 96, 128, 256, 512, 768, 1024, 2048};
// The fixed sizes an ICNS file holds (it knows only some widths).
constexpr size_t kVxIcnsFixedSizeCount = 8;
constexpr int kVxIcnsFixedSizes[kVxIcnsFixedSizeCount] = {16, 32, 48, 64, 128, 256, 512, 1024};
// Strip slots: two per scale (large and small pass), one per fixed size,
// then one per custom size.
constexpr int kVxImageStripFixedSlots = 32;

struct vxGenerationRequest {
    // The formats asked for, indexed by vxOutputFormat, and the outside
    // programs some of them need.
    std::array<bool, kVxOutputFormatCount> formats{};
    bool converterFound = false;  // the vector converter for PS, EPS and PDF
    bool fontToolFound = false;   // the font tool for the icon font
    wxString converterProgram;
    wxString fontToolProgram;

    // Vector outputs.
    bool cutGeometrically = true;  // cut icons under overlay masks instead of clipping
    // Monochrome colorizing deletes white shapes instead of keeping them; the
    // job writer sets it on each job's customisation before writing it.
    bool transparentAreas = true;
    bool xamlDictionary = false;   // XAML gathered in resource dictionaries
    bool xamlGeometry = false;     // dictionary entries as WPF geometry

    // The icon font.
    wxString fontName;
    wxString fontStartIndex;       // as typed: "xE000" or a decimal number
    bool fontStyleSheet = false;   // style sheet and demo page
    wxString fontWorkFolder;       // where the font tool runs, ending with "/"
    bool openFontDemoPage = false; // show the demo page in the browser when made

    // Raster outputs.
    std::array<bool, kVxRasterScaleCount> scales{};
    std::array<bool, kVxRasterFixedSizeCount> fixedSizes{};
    bool customSizesOn = false;
    std::vector<int> customSizes;
    bool sizeFolders = false;      // one folder per size instead of a size suffix
    bool hotAndDisabled = false;
    bool imageStrips = false;
    wxString sizeSeparator = "@";  // between the name and the size suffix
    vxRasterFileDetails fileDetails;

    bool Chosen(vxOutputFormat format) const { return formats[static_cast<size_t>(format)]; }
    void Choose(vxOutputFormat format, bool on = true) { formats[static_cast<size_t>(format)] = on; }
    // A scale by its percentage or a fixed size by its pixels; other values
    // are never chosen.
    bool ScaleChosen(int percent) const;
    void ChooseScale(int percent, bool on = true);
    bool SizeChosen(int pixels) const;
    void ChooseSize(int pixels, bool on = true);
    // Strip slots of a raster run: the fixed ones and one per custom size.
    int StripSlotCount() const { return kVxImageStripFixedSlots + int(customSizes.size()); }
};

inline bool vxGenerationRequest::ScaleChosen(int percent) const
{
    for (size_t i = 0; i < kVxRasterScaleCount; ++i)
        if (kVxRasterScales[i] == percent)
            return scales[i];
    return false;
}

inline void vxGenerationRequest::ChooseScale(int percent, bool on)
{
    for (size_t i = 0; i < kVxRasterScaleCount; ++i)
        if (kVxRasterScales[i] == percent)
            scales[i] = on;
}

inline bool vxGenerationRequest::SizeChosen(int pixels) const
{
    for (size_t i = 0; i < kVxRasterFixedSizeCount; ++i)
        if (kVxRasterFixedSizes[i] == pixels)
            return fixedSizes[i];
    return false;
}

inline void vxGenerationRequest::ChooseSize(int pixels, bool on)
{
    for (size_t i = 0; i < kVxRasterFixedSizeCount; ++i)
        if (kVxRasterFixedSizes[i] == pixels)
            fixedSizes[i] = on;
}
