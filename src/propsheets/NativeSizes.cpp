/*
 * Takes both sizes from the set or the drawing, then replaces any that is not positive.
 */
#include "propsheets/NativeSizes.h"

#include "library/IconImageLoading.h"
#include "library/IconsetInfo.h"
#include "render/IconFileTypes.h"

namespace {

// The composition's own stand-in for an icon that cannot be measured.
constexpr int kUnknownNativeSize = 32;

} // namespace

void VxSheetNativeSizes(const vxIconsetInfo* info, const wxString& largePath, int& large,
                        int& small)
{
    if (info) {
        large = info->Size;
        small = info->SizeSmall;
    } else {
        large = GetSvgSize(largePath) / (DetermineImageType(largePath) == vxIMAGE_TYPE_VXVI ? 10 : 1);
        small = 0;
    }
    if (large <= 0)
        large = kUnknownNativeSize;
    // Relies on the large size being settled first; 33 gives 16, and 1 gives 1 because its half is
    // 0.
    if (small <= 0)
        small = large / 2 > 0 ? large / 2 : 1;
}
