/*
 * Reads global options at each call, so a changed option takes effect from the next call.
 */
#include "ui/CompositionPreferences.h"

#include "app/GenerationOptions.h"

vxIconCustomization VxPreferredCustomization(const vxIconCustomization& customization)
{
    // Changes a copy; the caller's customisation keeps its own setting.
    vxIconCustomization preferred = customization;
    preferred.TransparentAreas = gbCreateTransparentAreasWhenColorizing;
    return preferred;
}

bool VxPreferredCutGeometrically()
{
    return gbApplyOverlaysWithoutMasks;
}
