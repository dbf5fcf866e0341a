#include "library/GeometricCut.h"

// Switching the cut on means calling the engine here with mode 1 (keep what
// lies inside the mask) and a mask offset of (0, 0); callers need no change.

bool VxIsGeometricCutAvailable()
{
    return false;
}

bool VxApplyGeometricCut(wxXmlDocument* target, wxXmlDocument* mask, wxPoint targetOffset)
{
    (void)target;
    (void)mask;
    (void)targetOffset;
    return false;
}
