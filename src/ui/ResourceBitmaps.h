#pragma once

// Interface images. A PNG resource is the file "<name>.png" in the program's
// resources folder; multi-resolution images gather the renditions drawn for
// 100, 125, 150 and 200 per cent ("sm_" for menus, lists and panes, "tb_" for
// the toolbar).

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/string.h>

// The PNG resource of that name; an invalid bitmap when it is missing or does
// not load.
wxBitmap VxLoadPngResource(const wxString& name);

// The resource (no prefix added) resampled to squares of size, 1.25, 1.5 and
// 2 times size, rounded half away from zero.
wxBitmapBundle LoadBitmapBundleFromPNGResource(const wxString& name, int size);
wxBitmapBundle LoadBitmapBundleFromPNGResource(const wxString& name, int width, int height);

// "sm_100_" + name .. "sm_200_" + name, each only when it loads, at its own
// pixel size; made dark in the dark interface when darkVariant is set.
wxBitmapBundle GetResDPIAwarePngBitmap(const wxString& name, bool darkVariant);
// The same with "tb_"; toolbar images are never darkened here.
wxBitmapBundle GetResDPIAwarePngBitmapToolbar(const wxString& name, bool darkVariant);

// The renditions prefix + "100_" + name .. prefix + "200_" + name that load,
// in that order, darkened when asked.
wxVector<wxBitmap> VxGatherPngRenditions(const wxString& prefix, const wxString& name, bool darken);

// Replaces a valid bitmap by its dark-interface variant.
void VxMakeDarkModeBitmap(wxBitmap& bitmap);

// The dark variant of an image, in place: brightness -10, contrast -30,
// lightness inverted, brightness +40, contrast +20.
void VxApplyDarkModeImageSteps(wxImage& image);
