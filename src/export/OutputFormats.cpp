/*
 * Holds the fixed table of output formats and answers from it which formats a request will run and
 * how many progress steps that makes. Lookups by index or by enum value return a row of the table.
 * The run test combines the row's tool needs with the request's flags, and the counting functions
 * apply that test to each row and multiply the total by the job count.
 */
#include "export/OutputFormats.h"

#include <wx/intl.h>

#include "app/GenerationOptions.h"
#include "export/GenerationRequest.h"

namespace {

// Rows must stand in the order of vxOutputFormat, because the lookup by enum value uses it as the
// index; a row out of place would give a format another one's option, folder and label.
const vxOutputFormatInfo kFormats[kVxOutputFormatCount] = {
    {vxOutputFormat::SVG, &gbVectorSvgIcons, false, false, "svg", wxTRANSLATE("SVG Icons..."), 0},
    {vxOutputFormat::XAML, &gbVectorXamlIcons, false, false, "xaml",
     wxTRANSLATE("Microsoft XAML Icons..."), 0},
    {vxOutputFormat::PS, &gbVectorPsIcons, true, false, "ps",
     wxTRANSLATE("PostScript (PS) Icons..."), 0},
    {vxOutputFormat::EPS, &gbVectorEpsIcons, true, false, "eps",
     wxTRANSLATE("Encapsulated PostScript (EPS) Icons..."), 0},
    {vxOutputFormat::PDF, &gbVectorPdfIcons, true, false, "pdf", wxTRANSLATE("Adobe PDF Icons..."),
     0},
    {vxOutputFormat::FONT, &gbVectorFontIcons, false, true, "font", wxTRANSLATE("FONT Icons..."),
     0},
    {vxOutputFormat::PNG, &gbBitmapPngIcons, false, false, "png", wxTRANSLATE("PNG Icons..."), 1},
    {vxOutputFormat::BMP32, &gbBitmapBmpIcons, false, false, "bmp32",
     wxTRANSLATE("BMP (RGBA) Icons..."), 2},
    {vxOutputFormat::BMP24, &gbBitmapBmp24Icons, false, false, "bmp24",
     wxTRANSLATE("BMP (RGB) Icons..."), 3},
    {vxOutputFormat::JPEG, &gbBitmapJpgIcons, false, false, "jpeg", wxTRANSLATE("JPEG Icons..."),
     4},
    {vxOutputFormat::ICO, &gbBitmapIcoIcons, false, false, "ico",
     wxTRANSLATE("Windows ICO Icons..."), 0},
    {vxOutputFormat::ICNS, &gbBitmapIcnsIcons, false, false, "icns", wxTRANSLATE("Mac ICNS Icons..."),
     0},
};

} // namespace

const vxOutputFormatInfo& vxGetOutputFormatInfo(size_t index)
{
    // An index past the table yields row 0, SVG, not an error.
    return kFormats[index < kVxOutputFormatCount ? index : 0];
}

const vxOutputFormatInfo& vxGetOutputFormatInfo(vxOutputFormat format)
{
    return vxGetOutputFormatInfo(static_cast<size_t>(format));
}

bool vxFormatWillRun(const vxGenerationRequest& request, vxOutputFormat format)
{
    const vxOutputFormatInfo& info = vxGetOutputFormatInfo(format);
    if (!request.Chosen(format))
        return false;
    if (info.needsInkscape && !request.converterFound)
        return false;
    if (info.needsFontForge && !request.fontToolFound)
        return false;
    return true;
}

int CalcNumOperationsGeneration(const vxGenerationRequest& request)
{
    int count = 0;
    for (size_t i = 0; i < kVxOutputFormatCount; ++i) {
        if (vxFormatWillRun(request, kFormats[i].format))
            ++count;
    }
    return count;
}

int CalcTotalIconsToGenerate(const vxGenerationRequest& request, int jobCount)
{
    // With 5 jobs and 3 runnable formats the maximum is 15.
    return jobCount * CalcNumOperationsGeneration(request);
}

