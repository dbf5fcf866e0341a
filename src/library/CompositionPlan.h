#pragma once

// What composing one icon with its overlay decides, made in one place for
// every form of a composed icon: the SVG and XAML texts take the whole plan
// (files, offset, the loaded and customised drawings, their gradients and
// the geometric cut); the raster compositions take its files and offset and
// render each layer themselves.

#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

#include "library/IconCustomization.h"
#include "library/SvgGradients.h"

// The files of one composition and where the icon sits under the overlay.
struct vxCompositionFiles {
    wxString icon;          // the drawing composed: the icon, or its ".o" variant
    wxString overlay;       // the overlay at the customisation's corner; "" without one
    wxString mask;          // the overlay's mask; "" without one
    bool variantUsed = false;
    bool iconIsVxvi = false; // the icon is a compressed vector icon (drawn at ten times)
    // Nominal pixels the icon moves away from the overlay's corner; always
    // (0, 0) for an icon that is not a compressed vector icon.
    wxPoint offset{0, 0};
};

// When an overlay takes part. The compositions of the vector texts and of
// single images take an overlay whose file exists; the raster renders of a
// generation job take every named overlay, so that the icon's variant and
// shift do not depend on whether the badge itself can be drawn.
enum class vxOverlayPresence { FileExists, Named };

// The files and offset for an icon, an overlay without its corner digit (or
// empty), the corner (0 none, 1 to 4) and the overlay offset. rasterFiles
// also finds masks and variants of ".png" drawings.
vxCompositionFiles VxPlanCompositionFiles(const wxString& iconPath, const wxString& overlayPath,
                                          int corner, int overlayOffset, bool rasterFiles,
                                          vxOverlayPresence presence = vxOverlayPresence::FileExists);

// How the icon's gradients are gathered: in drawing coordinates at the
// composed scale (a plain SVG icon's follow its tenfold enlargement), or
// exactly as the file gives them.
enum class vxGradientFrame { Composed, AsStored };

// The whole plan of a vector composition.
struct vxCompositionPlan {
    vxCompositionFiles files;
    int colorizeMode = 0;        // the customisation's mode, -1 resolved by the icon set
    wxXmlDocument icon;          // customised, at ten times the nominal size, cut when cutDone
    wxXmlDocument overlay;       // customised; no root without an overlay
    wxXmlDocument mask;          // no root without a mask
    bool iconHasChildren = false; // the icon as loaded drew anything at all
    ArrayOfGradients gradients;  // the icon's, then the overlay's with the suffix "_OV"
    bool cutDone = false;        // the icon was cut geometrically (no clip path needed)
};

// Resolves the files, loads and customises the icon, overlay and mask,
// gathers the gradients, removes what the drawings do not draw, enlarges a plain SVG icon tenfold and, when asked
// (FlattenToPaths, or cutGeometrically with an overlay that has a mask),
// cuts the icon under the mask. False when the icon, a found overlay or a
// found mask cannot be loaded, or when the cut refuses the icon or the mask
// (too many crossings: the drawing and the reason are noted as this
// thread's load failure).
bool VxMakeCompositionPlan(vxCompositionPlan& plan, const wxString& iconPath,
                           const wxString& overlayPath, const vxIconCustomization& customization,
                           bool cutGeometrically, vxGradientFrame gradientFrame);

// The four numbers of an SVG root's box: its view box ("x y w h", blanks
// and commas between them) or, without a readable one, 0 0 width height
// (VxReadSvgDrawingBox); false when neither gives one or there is no root.
bool VxReadSvgViewBox(const wxXmlNode* root, double numbers[4]);
