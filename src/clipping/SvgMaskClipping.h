// The entry into the clipping engine for whole drawings: cuts every shape of
// an icon's SVG document to what lies inside an overlay's mask drawing and
// writes the results back as "path" elements in the elements' places.
#pragma once

#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

#include <2geom/affine.h>

#include "clipping/ClippingTypes.h"

class CrossingBudget;
class Path;
class Shape;

WX_DECLARE_OBJARRAY(Shape, ArrayOfShape);

// What a cut of a whole drawing came to.
enum class vxMaskCut {
    Done,
    NoDocument,           // a document was null: nothing changed
    MaskTooComplex,       // the mask's shapes crossed too often: nothing changed
    TargetTooComplex      // the target's shapes did: the target is left half cut
};

// Cuts the target drawing under the mask drawing in place, as
// VxLivarotApplySvgMask does. The sweeps of the cut take together at most
// the crossings the thresholds allow (mostCutCrossings, ClippingThresholds.h):
// a scribble of many thousand points, which crosses itself billions of
// times, is refused.
vxMaskCut VxCutSvgUnderMask(wxXmlDocument* target, wxXmlDocument* mask, int mode, wxPoint targetOffset,
                            wxPoint maskOffset);

// Cuts the target drawing under the mask drawing in place. mode 1 keeps
// what lies inside the mask, 3 slices, any other value keeps what lies
// outside. Shapes of the target are moved by targetOffset, those of the mask
// by maskOffset. A mask document without root cuts nothing but still turns
// every shape into a filled path. The flag is handed down and not used.
// False, with nothing changed, when either document is null. A cut that
// takes too many crossings stops there (see VxCutSvgUnderMask).
bool VxLivarotApplySvgMask(wxXmlDocument* target, wxXmlDocument* mask, int mode, wxPoint targetOffset,
                           wxPoint maskOffset, bool flag);

// Rewrites the children of parent, descending into groups. The groups'
// transforms are carried down: elements are cut where they are drawn, and
// the written paths are brought back into their group's coordinates.
// Always true. With a budget, the sweeps count their crossings against it,
// and the rewriting stops once it is spent.
bool VxLivarotApplyMaskToSvgChildren(wxXmlNode* parent, ArrayOfShape& maskShapes, int mode, wxPoint offset,
                                     bool flag);
bool VxLivarotApplyMaskToSvgChildren(wxXmlNode* parent, ArrayOfShape& maskShapes, int mode, wxPoint offset,
                                     bool flag, Geom::Affine const& groups, CrossingBudget* budget = nullptr);

// The shapes of one element: returns the stroke shape when the element has
// a stroke, else its fill shape, else null; when both exist the fill shape
// is stored through second (otherwise set to null). The caller owns both.
// groups is the product of the transforms of the element's ancestors.
Shape* VxLivarotShapeFromSvgObject(wxXmlNode* element, Shape** second, wxPoint offset, bool flag);
Shape* VxLivarotShapeFromSvgObject(wxXmlNode* element, Shape** second, wxPoint offset, bool flag,
                                   Geom::Affine const& groups, CrossingBudget* budget = nullptr);

// The uncrossed area of the path: its stroke outline when strokeWidth is
// above 0.001, else its fill area under the rule. The path is flattened in
// place. Null when the path has nothing to flatten; empty when the sweep
// spent the budget.
Shape* VxLivarotFilledShapeFromPath(Path* path, float tolerance, float strokeWidth, wxString linecap,
                                    wxString linejoin, wxString miterlimit, FillRule rule = FillNonZero,
                                    CrossingBudget* budget = nullptr);

// A new "path" element carrying the "d" of the shape combined with every
// mask shape in turn, or null when nothing is left. The shape is unchanged.
wxXmlNode* VxNewSvgPathNodeFromLivarotBooleanOp(Shape* shape, ArrayOfShape& maskShapes, int mode);
// The same, with the written data brought into other coordinates.
wxXmlNode* VxNewSvgPathNodeFromLivarotBooleanOp(Shape* shape, ArrayOfShape& maskShapes, int mode,
                                                Geom::Affine const& toWritten, CrossingBudget* budget = nullptr);
