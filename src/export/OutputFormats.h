#pragma once

// The output formats of a generation in their fixed order, what each needs
// to run, and the counting of formats and progress steps.

#include <cstddef>

struct vxGenerationRequest;

// In the order in which a generation runs them.
enum class vxOutputFormat {
    SVG,
    XAML,
    PS,
    EPS,
    PDF,
    FONT,
    PNG,
    BMP32,
    BMP24,
    JPEG,
    ICO,
    ICNS,
};
constexpr size_t kVxOutputFormatCount = 12;

struct vxOutputFormatInfo {
    vxOutputFormat format;
    const bool* chosen;           // the export option that asks for the format
    bool needsInkscape;           // PS, EPS and PDF go through the vector converter
    bool needsFontForge;          // the icon font goes through the font tool
    const char* subFolder;        // used when two or more formats run
    const char* label;            // progress line, untranslated
    int rasterKind;               // CreateRaster's kind; 0 for the other formats
};

// The formats in their fixed order.
const vxOutputFormatInfo& vxGetOutputFormatInfo(size_t index);
const vxOutputFormatInfo& vxGetOutputFormatInfo(vxOutputFormat format);

// The format is chosen and, for PS, EPS, PDF and the icon font, its outside
// program was found.
bool vxFormatWillRun(const vxGenerationRequest& request, vxOutputFormat format);

// The number of formats that will run (0 to 12).
int CalcNumOperationsGeneration(const vxGenerationRequest& request);
// The progress maximum: job count times the number of formats that will run.
int CalcTotalIconsToGenerate(const vxGenerationRequest& request, int jobCount);

