// Overlay mask clipping of an SVG document: every drawable element of the
// icon becomes a polygon shape, is intersected with the mask's area, and the
// result is fitted with curves and written back as a "path" element.
#include "clipping/SvgMaskClipping.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <wx/arrimpl.cpp>

#include "clipping/ClippingThresholds.h"
#include "clipping/CrossingBudget.h"
#include "clipping/Path.h"
#include "clipping/Shape.h"
#include "clipping/SvgElementReaders.h"

WX_DEFINE_OBJARRAY(ArrayOfShape)

namespace {

// Flattening tolerance of elements and outlines, in drawing units; the
// drawings are cut at ten times their pixel size, so 1.0 is a tenth of a pixel.
constexpr float kShapeTolerance = 1.0f;
// The rebuilt result is flattened finely, resampled evenly and fitted.
constexpr double kResultTolerance = 0.25;
constexpr double kResultSpacing = 0.1;
constexpr double kFitThreshold = 1.0;
// Thinner strokes are outlined at this width so that they stay visible.
constexpr float kSmallestStrokeWidth = 1.0f;
// What renderers use when "stroke-miterlimit" is absent.
constexpr float kDefaultMiterLimit = 4.0f;

// The paint of one element, from its attributes and its "style".
struct PaintValues {
    wxString fillRule, fill, stroke, strokeWidth, strokeLinecap, strokeMiterlimit, strokeLinejoin, fillOpacity,
        strokeOpacity, opacity, transform, display;

    wxString* Find(const wxString& name)
    {
        static const char* const kNames[] = {"fill-rule",         "fill",           "stroke",
                                             "stroke-width",      "stroke-linecap", "stroke-miterlimit",
                                             "stroke-linejoin",   "fill-opacity",   "stroke-opacity",
                                             "opacity",           "transform",      "display"};
        wxString* const fields[] = {&fillRule,       &fill,        &stroke,        &strokeWidth,
                                    &strokeLinecap,  &strokeMiterlimit, &strokeLinejoin, &fillOpacity,
                                    &strokeOpacity,  &opacity,     &transform,     &display};
        for (size_t i = 0; i < sizeof(kNames) / sizeof(kNames[0]); ++i)
            if (name == kNames[i])
                return fields[i];
        return nullptr;
    }

    // "none" in any case is no paint; an absent paint is not "none".
    bool FillIsNone() const { return fill.IsSameAs("none", false); }
    bool HasStroke() const { return !stroke.empty() && !stroke.IsSameAs("none", false); }
    bool EvenOdd() const { return fillRule.IsSameAs("evenodd", false); }
    bool Hidden() const { return display.IsSameAs("none", false); }
};

PaintValues ReadPaintValues(const wxXmlNode* element)
{
    PaintValues paint;
    static const char* const kNames[] = {"fill-rule",       "fill",         "stroke",         "stroke-width",
                                         "stroke-linecap",  "stroke-miterlimit", "stroke-linejoin", "fill-opacity",
                                         "stroke-opacity",  "opacity",      "transform",      "display"};
    for (const char* name : kNames)
        *paint.Find(name) = element->GetAttribute(name, wxString());

    // Declarations of "style" win over attributes, later ones over earlier
    // ones. Names are matched trimmed and in any case; values are kept as
    // written (trimmed), so a gradient id keeps its case.
    const wxString style = element->GetAttribute("style", wxString());
    size_t start = 0;
    while (start < style.length()) {
        size_t end = style.find(';', start);
        if (end == wxString::npos)
            end = style.length();
        const wxString item = style.substr(start, end - start);
        start = end + 1;
        const size_t colon = item.find(':');
        if (colon == wxString::npos)
            continue;
        wxString name = item.substr(0, colon);
        name.Trim(true).Trim(false);
        name.MakeLower();
        wxString value = item.substr(colon + 1);
        value.Trim(true).Trim(false);
        if (wxString* field = paint.Find(name))
            *field = value;
    }
    return paint;
}

// The element's own transform; false when it has one that cannot be read.
bool ReadElementMatrix(const PaintValues& paint, Geom::Affine& matrix)
{
    matrix = Geom::identity();
    if (paint.transform.empty())
        return true;
    const vxMatrix parsed(paint.transform);
    if (!parsed.IsOk())
        return false;
    matrix = parsed.ToAffine();
    return true;
}

// Mask shapes are all combined with every element: uniting them once here
// keeps an element that lies in any of them, as the same shapes do when used
// as a clip path. Empty shapes add nothing to the union; a mask whose shapes
// are all empty keeps nothing.
void UniteMaskShapes(ArrayOfShape& maskShapes, CrossingBudget* budget)
{
    if (maskShapes.GetCount() < 2)
        return;
    std::unique_ptr<Shape> united;
    for (size_t i = 0; i < maskShapes.GetCount(); ++i) {
        Shape* shape = &maskShapes[i];
        if (shape->numberOfPoints() < 2 || shape->numberOfEdges() < 2)
            continue;
        if (!united) {
            united = std::make_unique<Shape>();
            united->Copy(shape);
            continue;
        }
        Shape scratch;
        scratch.Copy(united.get());
        united->Reset(0, 0);
        united->setCrossingBudget(budget);
        united->Booleen(&scratch, shape, BoolUnion, -1);
    }
    maskShapes.Clear();
    maskShapes.Add(united ? united.release() : new Shape());
}

// Appends the attribute when its value is not empty.
void AddPaint(wxXmlNode* node, const char* name, const wxString& value)
{
    if (!value.empty())
        node->AddAttribute(name, value);
}

void PaintAsFill(wxXmlNode* node, const PaintValues& paint)
{
    AddPaint(node, "fill", paint.fill);
    AddPaint(node, "fill-rule", paint.fillRule);
    AddPaint(node, "fill-opacity", paint.fillOpacity);
    AddPaint(node, "opacity", paint.opacity);
}

// A stroke's outline is a filled area painted with the stroke's paint.
void PaintAsStroke(wxXmlNode* node, const PaintValues& paint)
{
    AddPaint(node, "fill", paint.stroke);
    AddPaint(node, "fill-opacity", paint.strokeOpacity);
    AddPaint(node, "opacity", paint.opacity);
}

FillRule RuleOf(const PaintValues& paint)
{
    return paint.EvenOdd() ? FillOddEven : FillNonZero;
}

} // namespace

Shape* VxLivarotFilledShapeFromPath(Path* path, float tolerance, float strokeWidth, wxString linecap,
                                    wxString linejoin, wxString miterlimit, FillRule rule, CrossingBudget* budget)
{
    if (path == nullptr)
        return nullptr;
    linecap = linecap.Lower().Trim(true).Trim(false);
    linejoin = linejoin.Lower().Trim(true).Trim(false);
    // Limits below 1 are not valid and read as the default, as renderers do.
    float miterLimit = miterlimit.empty() ? kDefaultMiterLimit : VxReadSvgNumber(miterlimit);
    if (!(miterLimit >= 1.0f))
        miterLimit = kDefaultMiterLimit;
    const ButtType cap = linecap == "round" ? CapRound : linecap == "square" ? CapSquare : CapButt;
    const JoinType join = linejoin == "round" ? JoinRound : linejoin == "bevel" ? JoinBevel : JoinMiter;

    if (path->commands.empty())
        return nullptr;
    path->Convert(tolerance);
    if (path->polyline.empty())
        return nullptr;

    auto result = std::make_unique<Shape>();
    result->setCrossingBudget(budget);
    Shape edges;
    if (strokeWidth > 0.001f) {
        const float halfWidth = strokeWidth / 2;
        Path outline;
        outline.SetBackData(false);
        // The outline measures a miter from the corner to its tip, half the
        // length that "stroke-miterlimit" relates to the stroke width.
        path->Outline(&outline, halfWidth, join, cap, double(miterLimit * halfWidth));
        outline.ConvertWithBackData(1.0, false);
        outline.Fill(&edges, 0, false, true, false);
        result->ConvertToShape(&edges, FillPositive, false);
    } else {
        path->Fill(&edges, -1, false, true, false);
        result->ConvertToShape(&edges, rule, false);
    }
    return result.release();
}

Shape* VxLivarotShapeFromSvgObject(wxXmlNode* element, Shape** second, wxPoint offset, bool flag)
{
    return VxLivarotShapeFromSvgObject(element, second, offset, flag, Geom::identity());
}

Shape* VxLivarotShapeFromSvgObject(wxXmlNode* element, Shape** second, wxPoint offset, bool /*flag*/,
                                   Geom::Affine const& groups, CrossingBudget* budget)
{
    if (second != nullptr)
        *second = nullptr;
    if (element == nullptr || element->GetType() != wxXML_ELEMENT_NODE)
        return nullptr;
    const PaintValues paint = ReadPaintValues(element);
    // A hidden element stays as it is (and hidden): its written path would
    // not carry the "display" that hides it.
    if (paint.Hidden())
        return nullptr;
    const bool hasStroke = paint.HasStroke();
    // An absent fill is the renderers' black (or the inherited paint); only
    // "none" leaves the area unpainted. A line has no area.
    const bool hasFill = !paint.FillIsNone() && element->GetName() != "line";
    if (!hasFill && !hasStroke)
        return nullptr;

    Geom::Affine matrix;
    if (!ReadElementMatrix(paint, matrix))
        return nullptr;
    std::unique_ptr<Path> path = VxNewLivarotPathFromSvgElement(element, nullptr, wxPoint(0, 0));
    if (!path)
        return nullptr;
    const Geom::Affine placement = matrix * groups * Geom::Translate(offset.x, offset.y);
    if (!placement.isIdentity() && !path->Transform(placement))
        return nullptr;
    if (path->commands.empty())
        return nullptr;

    std::unique_ptr<Shape> strokeShape;
    std::unique_ptr<Shape> fillShape;
    if (hasStroke) {
        // An absent width is the default of 1; the width grows with the
        // element's scale as the renderers draw it.
        float width = paint.strokeWidth.empty() ? 1.0f : VxReadSvgNumber(paint.strokeWidth);
        width = float(double(width) * std::sqrt(std::fabs(placement.det())));
        if (!(width >= kSmallestStrokeWidth))
            width = kSmallestStrokeWidth;
        strokeShape.reset(VxLivarotFilledShapeFromPath(path.get(), kShapeTolerance, width, paint.strokeLinecap,
                                                       paint.strokeLinejoin, paint.strokeMiterlimit, FillNonZero,
                                                       budget));
    }
    if (hasFill)
        fillShape.reset(VxLivarotFilledShapeFromPath(path.get(), kShapeTolerance, 0.0f, paint.strokeLinecap,
                                                     paint.strokeLinejoin, paint.strokeMiterlimit, RuleOf(paint),
                                                     budget));
    if (strokeShape) {
        if (second != nullptr)
            *second = fillShape.release();
        return strokeShape.release();
    }
    return fillShape.release();
}

wxXmlNode* VxNewSvgPathNodeFromLivarotBooleanOp(Shape* shape, ArrayOfShape& maskShapes, int mode)
{
    return VxNewSvgPathNodeFromLivarotBooleanOp(shape, maskShapes, mode, Geom::identity());
}

wxXmlNode* VxNewSvgPathNodeFromLivarotBooleanOp(Shape* shape, ArrayOfShape& maskShapes, int mode,
                                                Geom::Affine const& toWritten, CrossingBudget* budget)
{
    if (shape == nullptr)
        return nullptr;
    const BooleanOp op = mode == 3 ? BoolSlice : mode == 1 ? BoolIntersection : BoolDifference;
    Shape accumulated;
    accumulated.Copy(shape);
    for (size_t i = 0; i < maskShapes.GetCount(); ++i) {
        Shape scratch;
        scratch.Copy(&accumulated);
        accumulated.Reset(0, 0);
        // A rejected or broken result is an empty shape.
        accumulated.setCrossingBudget(budget);
        accumulated.Booleen(&scratch, &maskShapes[i], op, -1);
    }
    if (accumulated.numberOfPoints() == 0)
        return nullptr;

    Path path;
    accumulated.ConvertToForme(&path);
    std::string data;
    if (!path.commands.empty()) {
        path.SetBackData(true);
        path.ConvertWithBackData(kResultTolerance, false);
        path.ConvertEvenLines(kResultSpacing);
        path.Simplify(kFitThreshold);
        if (!toWritten.isIdentity())
            path.Transform(toWritten);
        data = path.svg_dump_path();
    }
    if (data.empty())
        return nullptr;
    wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, "path");
    node->AddAttribute("d", wxString::FromUTF8(data.c_str()));
    return node;
}

bool VxLivarotApplyMaskToSvgChildren(wxXmlNode* parent, ArrayOfShape& maskShapes, int mode, wxPoint offset,
                                     bool flag)
{
    return VxLivarotApplyMaskToSvgChildren(parent, maskShapes, mode, offset, flag, Geom::identity());
}

bool VxLivarotApplyMaskToSvgChildren(wxXmlNode* parent, ArrayOfShape& maskShapes, int mode, wxPoint offset,
                                     bool flag, Geom::Affine const& groups, CrossingBudget* budget)
{
    if (parent == nullptr)
        return true;
    wxXmlNode* child = parent->GetChildren();
    while (child != nullptr && !(budget && budget->exceeded())) {
        // Taken first: nodes inserted before the child are never visited.
        wxXmlNode* const next = child->GetNext();
        if (child->GetType() != wxXML_ELEMENT_NODE) {
            child = next;
            continue;
        }
        const PaintValues paint = ReadPaintValues(child);
        if (child->GetName() == "g") {
            // The group and its attributes stay; its children are cut where
            // the group draws them.
            Geom::Affine matrix;
            if (ReadElementMatrix(paint, matrix))
                VxLivarotApplyMaskToSvgChildren(child, maskShapes, mode, offset, flag, matrix * groups, budget);
            child = next;
            continue;
        }
        // Written paths stay inside their groups, which still apply their
        // transforms; a group that flattens everything draws nothing anyway.
        if (groups.isSingular()) {
            child = next;
            continue;
        }
        const Geom::Affine toWritten = groups.isIdentity() ? Geom::identity() : groups.inverse();

        Shape* second = nullptr;
        std::unique_ptr<Shape> primary(VxLivarotShapeFromSvgObject(child, &second, offset, flag, groups, budget));
        std::unique_ptr<Shape> fillShape(second);
        if (!primary) {
            child = next;
            continue;
        }
        // The primary shape is the stroke's outline when there is a stroke.
        const bool primaryIsStroke = paint.HasStroke();
        std::unique_ptr<wxXmlNode> written(
            VxNewSvgPathNodeFromLivarotBooleanOp(primary.get(), maskShapes, mode, toWritten, budget));
        std::unique_ptr<wxXmlNode> writtenFill;
        if (fillShape)
            writtenFill.reset(
                VxNewSvgPathNodeFromLivarotBooleanOp(fillShape.get(), maskShapes, mode, toWritten, budget));
        // Past the budget the shapes came out empty: the element stays as
        // it was, and the caller drops the half-cut drawing.
        if (budget && budget->exceeded())
            break;

        if (!written) {
            if (writtenFill) {
                PaintAsFill(writtenFill.get(), paint);
                *child = *writtenFill;
            } else {
                parent->RemoveChild(child);
                delete child;
            }
            child = next;
            continue;
        }
        if (primaryIsStroke)
            PaintAsStroke(written.get(), paint);
        else
            PaintAsFill(written.get(), paint);
        *child = *written;
        if (writtenFill) {
            // The fill is drawn first, the stroke over it.
            PaintAsFill(writtenFill.get(), paint);
            parent->InsertChild(writtenFill.release(), child);
        }
        child = next;
    }
    return true;
}

vxMaskCut VxCutSvgUnderMask(wxXmlDocument* target, wxXmlDocument* mask, int mode, wxPoint targetOffset,
                            wxPoint maskOffset)
{
    if (target == nullptr || mask == nullptr)
        return vxMaskCut::NoDocument;
    CrossingBudget budget(clippingThresholds().mostCutCrossings);
    ArrayOfShape maskShapes;
    if (wxXmlNode* maskRoot = mask->GetRoot()) {
        // Only the root's own children: a mask's groups are not entered.
        for (wxXmlNode* child = maskRoot->GetChildren(); child && !budget.exceeded(); child = child->GetNext()) {
            Shape* second = nullptr;
            Shape* shape = VxLivarotShapeFromSvgObject(child, &second, maskOffset, false, Geom::identity(), &budget);
            if (shape != nullptr)
                maskShapes.Add(shape);
            if (second != nullptr)
                maskShapes.Add(second);
        }
        if (!budget.exceeded())
            UniteMaskShapes(maskShapes, &budget);
        if (budget.exceeded())
            return vxMaskCut::MaskTooComplex;
    }
    if (wxXmlNode* root = target->GetRoot())
        VxLivarotApplyMaskToSvgChildren(root, maskShapes, mode, targetOffset, false, Geom::identity(), &budget);
    return budget.exceeded() ? vxMaskCut::TargetTooComplex : vxMaskCut::Done;
}

bool VxLivarotApplySvgMask(wxXmlDocument* target, wxXmlDocument* mask, int mode, wxPoint targetOffset,
                           wxPoint maskOffset, bool /*flag*/)
{
    return VxCutSvgUnderMask(target, mask, mode, targetOffset, maskOffset) != vxMaskCut::NoDocument;
}
