/*
 * Keeps custom image sizes sorted and converts between palette entries and menu ids with integer
 * arithmetic alone.
 */
#include "dialogs/ExportDialogRules.h"

#include <algorithm>

namespace {

const int kStandardSizes[] = {16, 20, 24, 32, 40, 48, 60, 64, 80, 96, 128, 256, 512, 768, 1024, 2048};

} // namespace

vxCustomSizeAddition VxAddCustomSize(wxArrayInt& sizes, int size)
{
    if (std::find(std::begin(kStandardSizes), std::end(kStandardSizes), size) !=
        std::end(kStandardSizes))
        return vxCustomSizeAddition::Standard;
    if (sizes.Index(size) != wxNOT_FOUND)
        return vxCustomSizeAddition::Duplicate;
    sizes.Add(size);
    std::sort(sizes.begin(), sizes.end());
    return vxCustomSizeAddition::Added;
}

int VxLineAfterRemoval(int removed, int count)
{
    if (count <= 1)
        return -1;
    return std::min(removed, count - 2);
}

bool VxHasPaletteMenuId(int palette, int entry)
{
    return palette >= 0 && palette < kVxPaletteMenuPalettes && entry >= 0 &&
           entry < kVxPaletteMenuEntries;
}

int VxPaletteMenuId(int palette, int entry)
{
    return kVxPaletteMenuFirstId + 100 * palette + entry;
}

bool VxDecodePaletteMenuId(int id, int& palette, int& entry)
{
    // 8001 passes and decodes to palette 10, entry 0, and 7100 decodes to palette 0, entry 99;
    // VxPaletteColourOfMenuId therefore checks the pair with VxHasPaletteMenuId afterwards.
    if (id < kVxPaletteMenuFirstId || id > kVxChooseColorMenuId + 1 || id == kVxChooseColorMenuId)
        return false;
    palette = (id - kVxPaletteMenuFirstId) / 100;
    entry = (id - kVxPaletteMenuFirstId) % 100;
    return true;
}
