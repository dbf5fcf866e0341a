#pragma once

// The native pixel sizes of an icon's large and small variant as the
// property sheets show and render them.

#include <wx/string.h>

class vxIconsetInfo;

// The set's sizes from its description; without one (custom icons, sets
// not in the library list) the large size is measured from the drawing (a
// compressed vector icon is drawn at ten times its size) and the small one
// is half of it. Never 0: what cannot be measured is 32 pixels, as the
// composition draws it, and a missing small size is half the large one.
void VxSheetNativeSizes(const vxIconsetInfo* info, const wxString& largePath, int& large,
                        int& small);
