/*
 * Hands an icon drawing and its mask to the clipping engine with a fixed mode and an unmoved mask,
 * and turns the engine's result into the outcome composition acts on.
 */
#include "library/GeometricCut.h"

#include "clipping/SvgMaskClipping.h"

// Composition always keeps what lies inside the mask (mode 1) and never
// moves the mask (offset (0, 0)).
namespace {
constexpr int kKeepInsideMask = 1;
}

const char* const kVxTooManyCrossingsReason = "too many crossings to cut";

bool VxIsGeometricCutAvailable()
{
    return true;
}

vxGeometricCut VxApplyGeometricCut(wxXmlDocument* target, wxXmlDocument* mask, wxPoint targetOffset)
{
    switch (VxCutSvgUnderMask(target, mask, kKeepInsideMask, targetOffset, wxPoint(0, 0))) {
    case vxMaskCut::Done: return vxGeometricCut::Cut;
    case vxMaskCut::NoDocument: return vxGeometricCut::NotCut;
    case vxMaskCut::MaskTooComplex: return vxGeometricCut::MaskRefused;
    case vxMaskCut::TargetTooComplex: return vxGeometricCut::IconRefused;
    }
    // Reached only for a value outside the four cases, which then counts as uncut.
    return vxGeometricCut::NotCut;
}
