/*
 * Recolours a drawing by walking its element tree depth first and replacing each fill and stroke
 * attribute with the partner of the nearest listed colour. The two lists belong together by index,
 * so they must be kept in step. The root's own attributes are left alone, since the walk starts at
 * its children.
 */
#include "library/DarkModeColours.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "library/SvgXmlEdit.h"
#include "render/ColourAdjustments.h"

namespace {

// Replaces one paint attribute by the mapped colour.
void MapPaint(wxXmlNode* element, const char* name, ArrayOfColour& from, ArrayOfColour& to)
{
    const wxString value = SvgGetAttribute(element, name);
    // Values that are not paints stay exactly as written.
    if (!SvgIsPaint(value))
        return;
    const wxColour mapped =
        SvgValidColour(ApplyColorTransformations(SvgReadColour(ConvertHtmlColor3to6digits(value)), from, to));
    SvgSetAttribute(element, name, SvgColourText(mapped.Red(), mapped.Green(), mapped.Blue()));
}

} // namespace

double ColourDistance(wxColour a, wxColour b)
{
    a = SvgValidColour(a);
    b = SvgValidColour(b);
    const long ra = a.Red(), ga = a.Green(), ba = a.Blue();
    const long rb = b.Red(), gb = b.Green(), bb = b.Blue();
    const long rmean = (ra + rb) >> 1;
    const long dr = ra - rb;
    const long dg = ga - gb;
    const long db = ba - bb;
    // The mean red shifts weight between the red and blue terms. Pure red to black: rmean is 127,
    // the red term (639 * 65025) >> 8 = 162308, and the distance about 402.9.
    const long sum = (((512 + rmean) * dr * dr) >> 8) + 4 * dg * dg + (((767 - rmean) * db * db) >> 8);
    return std::sqrt(static_cast<double>(sum));
}

wxColour ApplyColorTransformations(wxColour colour, ArrayOfColour& from, ArrayOfColour& to)
{
    // Pairs are formed by index; a "from" colour without a partner in the
    // "to" list takes no part.
    const size_t pairs = std::min(from.GetCount(), to.GetCount());
    if (pairs == 0)
        return colour;
    double best = std::numeric_limits<double>::max();
    size_t chosen = 0;
    for (size_t i = 0; i < pairs; ++i) {
        // There is no distance limit, so far colours are mapped too. With black and white listed,
        // grey (100, 100, 100) lies about 300 from black and 465 from white, and takes black's
        // partner.
        const double d = ColourDistance(from[i], colour);
        if (best > d) {
            chosen = i;
            best = d;
        }
    }
    return to[chosen];
}

void DoXmlChildrenAsTransformColors(wxXmlNode* node, ArrayOfColour& from, ArrayOfColour& to)
{
    if (!node)
        return;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        MapPaint(child, "fill", from, to);
        MapPaint(child, "stroke", from, to);
        if (SvgHasChildren(child))
            DoXmlChildrenAsTransformColors(child, from, to);
    }
}

void TransformSvgColors(wxXmlDocument* document, ArrayOfColour& from, ArrayOfColour& to)
{
    // An empty "to" list passes this test; paints then keep their colour but are still written
    // anew.
    if (!document || !document->GetRoot() || from.IsEmpty())
        return;
    DoXmlChildrenAsTransformColors(document->GetRoot(), from, to);
}
