#pragma once

// The raster counterpart of the SVG composition: one icon with its overlay
// for a corner, the overlay's mask and the icon's overlay variant rendered
// into one square image, for thumbnails, previews and the bitmap commands.

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include "library/IconCustomization.h"

// The composed size x size image; invalid when the icon file does not exist,
// the size is not positive, or the icon, an overlay file that exists or its
// mask cannot be drawn (the icon is never handed back without its badge).
// The layers are rendered at the largest whole multiple of the icon's native
// size that fits and centred; a size below the native size is rendered
// straight at that size (the icon then keeps still under the overlay, its
// one-pixel step being less than a pixel). The out-parameters may be null:
// outIconSize gets the size of the icon image as loaded, outIconOffset its
// position in the layer canvas, outIconPath the variant path when the icon's
// overlay variant was used, outBadgeUndrawn whether the badge or its mask
// was what could not be drawn.
wxImage LoadAndMakeComposedIcon(wxString iconPath, wxString overlayPath, int size,
                                const vxIconCustomization& customization, wxSize* outIconSize,
                                wxPoint* outIconOffset, wxString* outIconPath,
                                bool* outBadgeUndrawn = nullptr);
