#include "rasterout/RasterSizePlan.h"

#include "app/OptionGlobals.h"
#include "export/IconGenerationJob.h"
#include "rasterout/JobRenders.h"

namespace {

struct ScaleRow {
    const bool* setting;
    int percent;
};

const ScaleRow kScales[] = {
    {&gbBitmap100, 100}, {&gbBitmap125, 125}, {&gbBitmap150, 150},  {&gbBitmap200, 200},
    {&gbBitmap300, 300}, {&gbBitmap400, 400}, {&gbBitmap500, 500}, {&gbBitmap1000, 1000},
};

struct FixedRow {
    const bool* setting;
    int size;
};

const FixedRow kFixedSizes[] = {
    {&gbBitmap16x16, 16},     {&gbBitmap20x20, 20},       {&gbBitmap24x24, 24},
    {&gbBitmap32x32, 32},     {&gbBitmap40x40, 40},       {&gbBitmap48x48, 48},
    {&gbBitmap60x60, 60},     {&gbBitmap64x64, 64},       {&gbBitmap80x80, 80},
    {&gbBitmap96x96, 96},     {&gbBitmap128x128, 128},    {&gbBitmap256x256, 256},
    {&gbBitmap512x512, 512},  {&gbBitmap768x768, 768},    {&gbBitmap1024x1024, 1024},
    {&gbBitmap2048x2048, 2048},
};

// Sizes truncate: 1.25 x 18 is 22.
int ScaledSize(int nominal, int percent)
{
    switch (percent) {
    case 125: return nominal + nominal / 4;
    case 150: return nominal + nominal / 2;
    default: return nominal * (percent / 100);
    }
}

} // namespace

std::vector<vxRasterSizeRow> vxRasterSizePlan(int nominal, int smallNominal)
{
    std::vector<vxRasterSizeRow> rows;
    int slot = 0;
    for (const ScaleRow& scale : kScales) {
        if (*scale.setting) {
            rows.push_back({ScaledSize(nominal, scale.percent), false, slot, scale.percent});
            if (smallNominal != 0)
                rows.push_back(
                    {ScaledSize(smallNominal, scale.percent), true, slot + 1, scale.percent});
        }
        slot += 2;
    }
    for (const FixedRow& fixed : kFixedSizes) {
        if (*fixed.setting)
            rows.push_back({fixed.size, false, slot, 0});
        ++slot;
    }
    if (gbBitmapCustom) {
        const size_t count = giaCustomSizes.size();
        for (size_t i = 0; i < count; ++i)
            rows.push_back({giaCustomSizes[i], false, slot + static_cast<int>(i), 0});
    }
    return rows;
}

wxString vxScaleText(int scalePercent)
{
    const int whole = scalePercent / 100;
    const int rest = scalePercent % 100;
    if (rest == 0)
        return wxString::Format("%dx", whole);
    return wxString::Format("%d.%dx", whole, rest % 10 == 0 ? rest / 10 : rest);
}

bool vxIconGenerationJob::CreateRaster(const wxString& folder, int rasterKind)
{
    const vxNominalSizes sizes = vxMeasureJobIcons(iconFile, smallIconFile);
    // An icon that cannot be measured would ask for images of no size.
    if (sizes.large <= 0)
        return false;
    for (const vxRasterSizeRow& row : vxRasterSizePlan(sizes.large, sizes.small)) {
        if (!CreateRasterIcon(*this, name, iconFile, overlayFile, smallIconFile,
                              smallOverlayFile, customization.StockOverlayPos, folder, row.size,
                              rasterKind, row.smallPass, row.stripSlot, row.scalePercent,
                              customization.OverlayOffset))
            return false;
    }
    return true;
}
