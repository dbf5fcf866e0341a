#include "vectorout/XamlFillRule.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "clipping/Path.h"
#include "clipping/Shape.h"
#include "clipping/SvgElementReaders.h"

namespace {

// Twice the area a rule paints with the flattened path (the sweep sorts its
// source, so each rule gets its own).
bool PaintedArea(const Path& path, FillRule rule, double tolerance, double& area)
{
    Shape edges;
    path.Fill(&edges, -1, false, true, false);
    Shape painted;
    if (painted.ConvertToShape(&edges, rule) != SweepOk)
        return false;
    Path rings;
    painted.ConvertToForme(&rings);
    rings.Convert(tolerance);
    area = std::fabs(rings.Surface());
    return true;
}

} // namespace

bool VxXamlNonZeroFillDiffers(const wxXmlNode* element)
{
    const wxString& name = element->GetName();
    if (name != "path" && name != "polygon" && name != "polyline")
        return false;
    std::unique_ptr<Path> path = VxNewLivarotPathFromSvgElement(element, nullptr, wxPoint(0, 0));
    if (!path || path->commands.empty())
        return false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    path->FastBBox(minX, minY, maxX, maxY);
    const double size = std::max(maxX - minX, maxY - minY);
    if (!(size > 0) || !std::isfinite(size))
        return false;
    // A thousandth of the drawing's size keeps the flattening faithful, and
    // a difference below a millionth of its box is no difference a reader
    // could see.
    const double tolerance = size / 1000;
    path->Convert(tolerance);
    if (path->polyline.empty())
        return false;
    double nonZero = 0, evenOdd = 0;
    if (!PaintedArea(*path, FillNonZero, tolerance, nonZero) || !PaintedArea(*path, FillOddEven, tolerance, evenOdd))
        return true;
    return std::fabs(nonZero - evenOdd) > 2e-6 * size * size;
}
