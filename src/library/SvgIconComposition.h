#pragma once

// Composition of one library icon with its overlay, the overlay's mask and a
// customisation into one SVG 1.1 text at the icon's nominal size: the vector
// form of a composed icon that the SVG writers save, the icon code commands
// copy and the property sheets show.

#include <string>

#include <wx/colour.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

#include "library/IconCustomization.h"

// The composed text, or "" when the icon, a found overlay or a found mask
// cannot be loaded. The overlay path may be empty or name a missing file (the
// icon is then composed alone). With cutGeometrically, an icon under an
// overlay with a mask is cut to the mask instead of clipped (callers pass
// gbApplyOverlaysWithoutMasks); FlattenToPaths asks for the cut in any case.
// Where the geometric cut is not available the clip path does the work.
wxString CreateSVGIconString(wxString iconPath, wxString overlayPath,
                             const vxIconCustomization& customization, bool cutGeometrically);

// The same text as UTF-8 bytes, for writing it out without a round trip
// through characters; false (bytes empty) where the text would be "".
bool VxComposeSvgIconBytes(const wxString& iconPath, const wxString& overlayPath,
                           const vxIconCustomization& customization, bool cutGeometrically,
                           std::string& bytes);

// The customisation's passes over one drawing (icon or overlay), in the order
// the compositions apply them: line stroke (times strokeFactor), white removal
// and dark-mode mapping, colorizing with the colour in the resolved mode, and
// the background step of mode 3.
void VxApplyCustomizationPasses(wxXmlDocument& document, const vxIconCustomization& customization,
                                double strokeFactor, bool colorize, const wxColour& colour,
                                int resolvedMode);

// The line-stroke factor of a drawing file: 10 for a compressed vector icon
// (drawn at ten times its size), 1 otherwise.
double VxStrokeFactorForFile(const wxString& path);
