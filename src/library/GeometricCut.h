#pragma once

// The one place where composition asks the clipping engine to cut an icon's
// drawing under its overlay's mask. When the cut is not available or fails,
// composition takes the clip path road instead (the composed text then clips
// and translates the icon), which draws the same picture.

#include <wx/gdicmn.h>
#include <wx/xml/xml.h>

// True when VxApplyGeometricCut can cut.
bool VxIsGeometricCutAvailable();

// Rewrites the target drawing in place: every shape becomes a path moved by
// targetOffset (drawing units) and, with a mask drawing that has a root, cut
// to what lies inside the mask. The target's root and its view box stay.
// False, with nothing changed, when the cut is not available or a document
// is null; the caller then keeps the uncut drawing.
bool VxApplyGeometricCut(wxXmlDocument* target, wxXmlDocument* mask, wxPoint targetOffset);
