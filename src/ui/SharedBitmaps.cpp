/*
 * Defines the shared bundles and empties them again by expanding the header's name lists, so a
 * name added there needs no edit here.
 */
#include "ui/SharedBitmaps.h"

#define VX_DEFINE_SM_BITMAP(name) wxBitmapBundle gSmBitmap_##name;
#define VX_DEFINE_TB_BITMAP(name) \
    wxBitmapBundle gTbBitmap_##name;  \
    wxBitmapBundle gTbBitmap_##name##_disabled;
VX_SM_BITMAPS(VX_DEFINE_SM_BITMAP)
VX_TB_BITMAPS(VX_DEFINE_TB_BITMAP)

void deleteGlobalBitmapBundles()
{
#define VX_CLEAR_SM_BITMAP(name) gSmBitmap_##name = wxBitmapBundle();
#define VX_CLEAR_TB_BITMAP(name)                \
    gTbBitmap_##name = wxBitmapBundle();        \
    gTbBitmap_##name##_disabled = wxBitmapBundle();
    VX_SM_BITMAPS(VX_CLEAR_SM_BITMAP)
    VX_TB_BITMAPS(VX_CLEAR_TB_BITMAP)
}
