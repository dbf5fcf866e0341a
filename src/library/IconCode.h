#pragma once

// The composed code of one library icon, named by file name, family and set,
// for the copy and save commands and the property sheets.

#include <wx/string.h>

#include "library/IconCustomization.h"

// The composed SVG text of the icon with the overlay (at the customisation's
// corner) or alone when no such overlay file exists; "" when the icon file
// is not found or cannot be composed, and for the small variant when the
// composed icon has none (VxHasSmallComposition). cutGeometrically chooses the geometric
// cut over the clip mask.
wxString GetIconSvgCode(wxString iconName, wxString overlayName, wxString family, wxString set,
                        bool large, const vxIconCustomization& customization,
                        bool cutGeometrically);

// The same as XAML, through the composer the XAML writer registers; "" while
// none is registered.
wxString GetIconXamlCode(wxString iconName, wxString overlayName, wxString family, wxString set,
                         bool large, const vxIconCustomization& customization,
                         bool cutGeometrically);

// The XAML composer: (icon path, overlay path, customisation, cut
// geometrically) -> XAML text, "" on failure. The XAML writer lives above
// this layer and registers itself at start; null unregisters.
using vxXamlIconComposer = wxString (*)(wxString iconPath, wxString overlayPath,
                                        const vxIconCustomization& customization,
                                        bool cutGeometrically);
void VxSetXamlIconComposer(vxXamlIconComposer composer);
