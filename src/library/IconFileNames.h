#pragma once

// Full paths of icon and overlay files in the library folders, overlay names
// positioned for a corner, and the default name of a composed icon.
//
// Layout: <stock root>/<family>/<set>/[large|small]/<icon>.vxvi, the family's
// overlays in <stock root>/<family>/Overlays/[large|small]/<overlay>.<corner>.vxvi,
// the user's SVG icons in <custom root>/<family>/<set>/[large|small]/<icon>.svg.
// Overlays are named everywhere by their unpositioned name <overlay>.vxvi; the
// corner (1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right, 0 none) is
// applied when the file is opened.

#include <wx/string.h>

// Names (icon, overlay, family, set) must each be one plain folder entry; any
// other gives "".
//
// The full path of an icon file, or "" when it does not exist. SVG icons are
// looked up below the custom-icons root, all others below the stock root.
// Without a "large" folder a large request uses the set folder itself;
// without a "small" folder a small request gives "".
wxString GetFullIconFileName(const wxString& iconName, const wxString& family,
                             const wxString& set, bool large);

// The full path of the overlay file for a corner, or "" when it does not
// exist. Note the order: overlay name first, family second.
wxString GetFullOverlayFileName(const wxString& overlayName, const wxString& family, int corner,
                                bool large);

// Rewrites an overlay file name or path in place to the given corner
// (any other corner gives the unpositioned name). Only ".vxvi" names change.
void SetOverlayNameFromPos(wxString& name, int corner);

// Whether the small drawing of a composed icon can carry the icon's overlay:
// always without an overlay or at a corner other than 1 to 4; otherwise only
// when the small overlay is the same overlay (the same file name) and its
// file for the corner exists. A composed icon without it has no small
// variant: its small icon drawn alone would pass for the composition.
bool VxSmallOverlayFound(const wxString& overlayFile, const wxString& smallOverlayFile, int corner);

// Whether a composed icon of the library (names as GetFullIconFileName and
// GetFullOverlayFileName take them) has a small variant: its small drawing
// exists and, with an overlay at a corner that has a drawing there, so does
// that overlay's small drawing for the corner.
bool VxHasSmallComposition(const wxString& iconName, const wxString& overlayName,
                           const wxString& family, const wxString& set, int corner);

// "<icon without extension>[-<overlay without extension>]".
wxString MakeGeneratedIconName(const wxString& icon, const wxString& overlay);

// The family's overlays folder below a family folder: "Overlays" as the
// library ships it, else a folder of that name in another letter case, else
// (none exists) the shipped name.
wxString VxFamilyOverlaysFolder(const wxString& familyFolder);

// The file names of an icon path as the library lookups take them: the
// icon's file name, its set folder (a "large" folder is stepped over) and the
// family folder above it. Folder names are whole ("Set.2" stays "Set.2"). An
// overlay path gives the overlay's name, "Overlays" and the family.
void VxSplitLibraryIconPath(const wxString& path, wxString& icon, wxString& set,
                            wxString& family);
