/*
 * Turns a generation request into an ordered list of sizes and runs a job through it. The nominal
 * sizes measured from the job's icons are scaled into rows, the fixed and custom sizes follow, and
 * each row is handed to CreateRasterIcon until the list ends or a drawing fails. Failures are
 * gathered in the output in row order.
 */
#include "rasterout/RasterSizePlan.h"

#include <algorithm>
#include <cstddef>

#include "export/IconGenerationJob.h"
#include "rasterout/JobRenders.h"

namespace {

// Sizes truncate: 1.25 x 18 is 22.
int ScaledSize(int nominal, int percent)
{
    // The quarter and half are integer divisions, so 15 at 150 gives 15 + 7 = 22. The default is
    // for whole multiples of 100, as 400 / 100 = 4.
    switch (percent) {
    case 125: return nominal + nominal / 4;
    case 150: return nominal + nominal / 2;
    default: return nominal * (percent / 100);
    }
}

} // namespace

std::vector<vxRasterSizeRow> vxRasterSizePlan(const vxGenerationRequest& request, int nominal,
                                              int smallNominal)
{
    std::vector<vxRasterSizeRow> rows;
    int slot = 0;
    for (size_t i = 0; i < kVxRasterScaleCount; ++i) {
        const int percent = kVxRasterScales[i];
        if (request.scales[i]) {
            rows.push_back({ScaledSize(nominal, percent), false, slot, percent});
            if (smallNominal != 0)
                rows.push_back({ScaledSize(smallNominal, percent), true, slot + 1, percent});
        }
        // Slots advance for unselected scales too, so a size keeps its slot whatever else is
        // selected. With only the second scale on, its large row has slot 2 and its small row slot
        // 3.
        slot += 2;
    }
    for (size_t i = 0; i < kVxRasterFixedSizeCount; ++i) {
        if (request.fixedSizes[i])
            rows.push_back({kVxRasterFixedSizes[i], false, slot, 0});
        ++slot;
    }
    if (request.customSizesOn) {
        const size_t count = request.customSizes.size();
        // Custom sizes take the slots after all the fixed ones, in the order of the request.
        for (size_t i = 0; i < count; ++i)
            rows.push_back({request.customSizes[i], false, slot + static_cast<int>(i), 0});
    }
    return rows;
}

wxString vxScaleText(int scalePercent)
{
    const int whole = scalePercent / 100;
    const int rest = scalePercent % 100;
    if (rest == 0)
        return wxString::Format("%dx", whole);
    // A trailing zero is dropped: 150 leaves 50 and gives "1.5x", while 125 leaves 25 and gives
    // "1.25x".
    return wxString::Format("%d.%dx", whole, rest % 10 == 0 ? rest / 10 : rest);
}

vxJobResult vxIconGenerationJob::CreateRaster(const vxGenerationRequest& request,
                                              const wxString& folder, vxRasterKind kind,
                                              vxJobOutput& output)
{
    const vxNominalSizes sizes = vxMeasureJobIcons(iconFile, smallIconFile);
    // An icon that cannot be measured would ask for images of no size.
    if (sizes.large <= 0)
        return vxJobResult::DrawingFailure(iconFile, "the icon cannot be read");
    const std::vector<vxRasterSizeRow> plan = vxRasterSizePlan(request, sizes.large, sizes.small);
    // Found before the loop because the first row's call already needs it.
    int largest = 0;
    for (const vxRasterSizeRow& row : plan)
        largest = std::max(largest, row.size);
    // A size that cannot be written does not stop the others, so every file
    // not written is named; a drawing that cannot be used stops the job.
    vxJobResult first = vxJobResult::Success();
    for (const vxRasterSizeRow& row : plan) {
        // A row's own failure comes before those of its variants, which the
        // row hands back itself.
        const size_t variantsFrom = output.failures.size();
        const vxJobResult result =
            CreateRasterIcon(request, *this, name, iconFile, overlayFile, smallIconFile,
                             smallOverlayFile, customization.StockOverlayPos, folder, row.size,
                             kind, row.smallPass, row.stripSlot, row.scalePercent,
                             customization.OverlayOffset, largest, plan.size() > 1, output);
        // With two failures already listed and one added by this row's variants, the row's own
        // failure goes in at index 2 and the variant's moves to 3. A success, or the first row to
        // fail, goes through KeepFailure instead.
        if (!result && !first)
            output.failures.insert(output.failures.begin() + static_cast<std::ptrdiff_t>(variantsFrom), result);
        else
            output.KeepFailure(first, result);
        if (result.drawing)
            break;
    }
    return first;
}
