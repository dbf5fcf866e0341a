#pragma once

// The user's preferences that shape every icon the window composes:
// thumbnails, previews, and the icons and code it copies or saves. A
// generation takes the same preferences from its request instead.

#include "library/IconCustomization.h"

// The customisation with the transparent-areas preference set.
vxIconCustomization VxPreferredCustomization(const vxIconCustomization& customization);

// Whether an icon under an overlay with a mask is cut geometrically rather
// than clipped ("Options/ApplyOverlaysWithoutMasks").
bool VxPreferredCutGeometrically();
