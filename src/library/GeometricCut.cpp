#include "library/GeometricCut.h"

#include "clipping/SvgMaskClipping.h"

// Composition always keeps what lies inside the mask (mode 1) and never
// moves the mask (offset (0, 0)).
namespace {
constexpr int kKeepInsideMask = 1;
}

bool VxIsGeometricCutAvailable()
{
    return true;
}

bool VxApplyGeometricCut(wxXmlDocument* target, wxXmlDocument* mask, wxPoint targetOffset)
{
    if (target == nullptr || mask == nullptr)
        return false;
    return VxLivarotApplySvgMask(target, mask, kKeepInsideMask, targetOffset, wxPoint(0, 0), false);
}
