#pragma once

// The one place where composition asks the clipping engine to cut an icon's
// drawing under its overlay's mask. When the cut is not available or fails,
// composition takes the clip path road instead (the composed text then clips
// and translates the icon), which draws the same picture.

#include <wx/gdicmn.h>
#include <wx/xml/xml.h>

// True when VxApplyGeometricCut can cut.
bool VxIsGeometricCutAvailable();

// What a cut came to. NotCut: the cut is not available or a document is
// null, and nothing changed (the caller keeps the uncut drawing). A drawing
// whose shapes cross themselves too often to be cut in reasonable time and
// memory is refused: the icon's (the icon is then left half cut) or the
// mask's (nothing changed); either way the composition cannot go on.
enum class vxGeometricCut { Cut, NotCut, IconRefused, MaskRefused };

// The reason a refused drawing is reported with.
extern const char* const kVxTooManyCrossingsReason; // "too many crossings to cut"

// Rewrites the target drawing in place: every shape becomes a path moved by
// targetOffset (drawing units) and, with a mask drawing that has a root, cut
// to what lies inside the mask. The target's root and its view box stay.
vxGeometricCut VxApplyGeometricCut(wxXmlDocument* target, wxXmlDocument* mask, wxPoint targetOffset);
