#pragma once

// One icon variant composed with its overlay, mask and customisation into
// XAML text at the icon's pixel size: Canvas XAML (a "Viewbox" holding
// "Canvas" drawings, the form of the per-icon files and of the code copies)
// or WPF geometry XAML (a "DrawingImage" keyed "icon", for resource
// dictionaries).

#include <wx/string.h>

#include "library/IconCustomization.h"

// The texts start with the XML declaration, indent by two spaces, use "\n"
// line ends and end with one. "" when the icon, a found overlay or a found
// mask cannot be loaded. overlayFile is the overlay without corner digit (or
// empty); callers pass gbApplyOverlaysWithoutMasks as cutGeometrically.
wxString CreateXAMLIconString(wxString iconFile, wxString overlayFile,
                              const vxIconCustomization& customization, bool cutGeometrically);
wxString CreateXAMLGeometryIconString(wxString iconFile, wxString overlayFile,
                                      const vxIconCustomization& customization,
                                      bool cutGeometrically);

// Hands CreateXAMLIconString to the icon library's XAML code commands; the
// program calls it once at start-up.
void VxRegisterXamlIconComposer();
