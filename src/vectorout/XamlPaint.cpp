/*
 * Works out how an SVG element is painted and puts it in WPF's terms. VxReadXamlPaint collects an
 * element's own properties as trimmed text, where empty means not given. Going down the tree,
 * VxXamlPaintHandedDown makes the paint a group passes on and VxInheritXamlShapePaint fills a
 * shape's gaps from it; the functions ending in "At" compute the same state for an element met
 * without such a walk. The questions about filling, stroking and dashes should be put to a shape's
 * paint after it has inherited.
 */
#include "vectorout/XamlPaint.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/AsciiCase.h"
#include "app/StringLists.h"
#include "library/SvgNumberFormat.h"
#include "library/SvgXmlEdit.h"

namespace {

// A length of a dash pattern: a number, in user units or in "px"; false for
// anything else (a percentage, another unit, stray text).
bool ReadDashLength(const std::string& token, double& value)
{
    // The number must be the whole token or be followed by exactly "px": "3" and "3px" both give
    // 3, while "3%" and "3em" are refused.
    const size_t length = SvgNumberLength(token.c_str());
    if (length == 0 || (length != token.size() && token.compare(length, std::string::npos, "px") != 0))
        return false;
    value = SvgStrtod(token.substr(0, length).c_str(), nullptr);
    return true;
}

// The lengths of a list separated by white space and at most one comma
// each; false when one of them cannot be read.
bool ReadDashList(const wxString& text, std::vector<double>& lengths)
{
    // "4, 2 1px" gives 4, 2 and 1. A text of white space alone succeeds with no lengths, so the
    // caller has to test for an empty list. After a failure the list may hold the lengths read so
    // far.
    const std::string ascii = text.utf8_string();
    size_t i = 0;
    auto skipSpace = [&]() {
        while (i < ascii.size() && VxIsCssSpace(ascii[i]))
            ++i;
    };
    skipSpace();
    while (i < ascii.size()) {
        const size_t start = i;
        while (i < ascii.size() && ascii[i] != ',' && !VxIsCssSpace(ascii[i]))
            ++i;
        double value = 0;
        // Two commas in a row leave an empty token here, which is no number, so "4,,2" is refused.
        if (!ReadDashLength(ascii.substr(start, i - start), value))
            return false;
        lengths.push_back(value);
        skipSpace();
        if (i < ascii.size() && ascii[i] == ',') {
            ++i;
            skipSpace();
            // A comma must be followed by a length, so a list ending in one is refused.
            if (i == ascii.size())
                return false;
        }
    }
    return true;
}

bool ReadRadius(const wxString& text, double& radius)
{
    // A negative or unreadable radius counts as not given, and the other axis can then supply it.
    // The value of radius matters only when this is true.
    return !text.empty() && SvgReadLeadingNumber(text, radius) && radius >= 0;
}

bool Given(const wxString& value)
{
    // An explicit "none" is given: a group with it stops the paint of the groups around it from
    // reaching its shapes.
    return !value.empty() && !VxIsKeyword(value.utf8_string(), "inherit");
}

bool Paints(const wxString& paint)
{
    // The word "inherit" would pass as a paint here, so it has to be resolved by
    // VxInheritXamlShapePaint first.
    return !paint.empty() && !VxIsKeyword(paint.utf8_string(), "none");
}

// The properties a group hands down, as CSS inherits them.
wxString vxXamlPaint::*const kInherited[] = {
    &vxXamlPaint::fill,
    &vxXamlPaint::stroke,
    &vxXamlPaint::strokeWidth,
    &vxXamlPaint::strokeLinecap,
    &vxXamlPaint::strokeMiterlimit,
    &vxXamlPaint::strokeLinejoin,
    &vxXamlPaint::strokeDasharray,
    &vxXamlPaint::strokeDashoffset,
    &vxXamlPaint::fillRule,
};
// Those a shape takes only when it strokes.
wxString vxXamlPaint::*const kStrokeProperties[] = {
    &vxXamlPaint::strokeWidth,
    &vxXamlPaint::strokeLinecap,
    &vxXamlPaint::strokeMiterlimit,
    &vxXamlPaint::strokeLinejoin,
    &vxXamlPaint::strokeDasharray,
    &vxXamlPaint::strokeDashoffset,
};

// The element and the elements that hold it, the outermost first.
std::vector<const wxXmlNode*> OutermostFirst(const wxXmlNode* element)
{
    // The walk goes upwards and ends at the document node, which is not an element; a null element
    // gives an empty chain. It is then reversed, because inheritance has to be applied from the
    // root down.
    std::vector<const wxXmlNode*> chain;
    for (const wxXmlNode* node = element; node && node->GetType() == wxXML_ELEMENT_NODE;
         node = node->GetParent())
        chain.push_back(node);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

} // namespace

bool vxXamlPaint::Fills() const
{
    return Paints(fill);
}

bool vxXamlPaint::Strokes() const
{
    return Paints(stroke);
}

bool vxXamlPaint::FillsNonZero() const
{
    // An empty or unknown rule counts as nonzero, which is SVG's default. WPF geometries default
    // to even-odd, so the writers cannot leave the rule unsaid.
    return !VxIsKeyword(fillRule.utf8_string(), "evenodd");
}

wxString vxXamlPaint::FirstOpacity() const
{
    // The values are tried in this order and the first one given is returned as its text,
    // unparsed; empty when there is none.
    if (!opacity.empty())
        return opacity;
    if (!fillOpacity.empty())
        return fillOpacity;
    return strokeOpacity;
}

vxXamlPaint VxReadXamlPaint(const wxXmlNode* element)
{
    vxXamlPaint paint;
    struct Slot {
        const char* name;
        wxString vxXamlPaint::*text;
    };
    // One table serves the attributes and the style declarations, so a property added here is read
    // from both.
    static const Slot slots[] = {
        {"fill", &vxXamlPaint::fill},
        {"stroke", &vxXamlPaint::stroke},
        {"stroke-width", &vxXamlPaint::strokeWidth},
        {"stroke-linecap", &vxXamlPaint::strokeLinecap},
        {"stroke-miterlimit", &vxXamlPaint::strokeMiterlimit},
        {"stroke-linejoin", &vxXamlPaint::strokeLinejoin},
        {"fill-opacity", &vxXamlPaint::fillOpacity},
        {"stroke-opacity", &vxXamlPaint::strokeOpacity},
        {"opacity", &vxXamlPaint::opacity},
        {"transform", &vxXamlPaint::transform},
        {"stroke-dasharray", &vxXamlPaint::strokeDasharray},
        {"stroke-dashoffset", &vxXamlPaint::strokeDashoffset},
        {"display", &vxXamlPaint::display},
        {"visibility", &vxXamlPaint::visibility},
        {"fill-rule", &vxXamlPaint::fillRule},
    };
    for (const Slot& slot : slots) {
        paint.*slot.text = SvgGetAttribute(element, slot.name);
        (paint.*slot.text).Trim(true).Trim(false);
    }

    // The style is read after the attributes and overwrites them, as CSS ranks it higher:
    // fill="red" with style="fill:blue" gives blue. Among declarations of the same property the
    // last one wins.
    const wxString style = SvgGetAttribute(element, "style");
    for (int column = 0; !style.empty(); ++column) {
        wxString item = GetStringAtColumn(style, column, ';');
        item.Trim(true).Trim(false);
        if (item.empty())
            break;
        wxString name, value;
        SplitString(item, ':', name, value);
        // Property names ignore case in CSS. The value keeps its case, because a gradient's id in
        // a "url(#...)" depends on it.
        name.Trim(true).Trim(false).MakeLower();
        value.Trim(true).Trim(false);
        for (const Slot& slot : slots) {
            if (name == slot.name)
                paint.*slot.text = value;
        }
    }
    return paint;
}

wxString VxXamlLineCap(const wxString& svgCap)
{
    const std::string cap = svgCap.utf8_string();
    if (VxIsKeyword(cap, "round"))
        return "Round";
    if (VxIsKeyword(cap, "square"))
        return "Square";
    // "Flat" is WPF's name for SVG's "butt", the default, so an empty or unknown cap ends up here
    // as well.
    return "Flat";
}

wxString VxXamlLineJoin(const wxString& svgJoin)
{
    const std::string join = svgJoin.utf8_string();
    if (VxIsKeyword(join, "bevel"))
        return "Bevel";
    if (VxIsKeyword(join, "round"))
        return "Round";
    // The miter join is SVG's default and also takes every value not matched above.
    return "Miter";
}

vxXamlPaint VxXamlPaintHandedDown(const vxXamlPaint& own, const vxXamlPaint& inherited)
{
    // Starting from an empty paint keeps the group's opacity, transform, display and visibility
    // out of what is handed down. They are not in the inherited list, so the walk over the tree
    // has to apply them itself.
    vxXamlPaint down;
    for (wxString vxXamlPaint::*property : kInherited)
        down.*property = Given(own.*property) ? own.*property : inherited.*property;
    return down;
}

vxXamlPaint VxXamlPaintHandedDownAt(const wxXmlNode* element)
{
    // The element's own properties are included. With fill red on the root and stroke blue on a
    // group, the group's result holds both; for what a shape inherits, pass the element that holds
    // it.
    const std::vector<const wxXmlNode*> chain = OutermostFirst(element);
    vxXamlPaint down;
    for (const wxXmlNode* node : chain)
        down = VxXamlPaintHandedDown(VxReadXamlPaint(node), down);
    return down;
}

void VxInheritXamlShapePaint(vxXamlPaint& paint, const vxXamlPaint& inherited)
{
    // The word "inherit" must be resolved before anything else: the tests below look for empty
    // texts, and Strokes would take the word for a paint.
    for (wxString vxXamlPaint::*property : kInherited) {
        if (VxIsKeyword((paint.*property).utf8_string(), "inherit"))
            paint.*property = inherited.*property;
    }
    if (paint.fill.empty())
        paint.fill = inherited.fill;
    if (paint.stroke.empty())
        paint.stroke = inherited.stroke;
    // The stroke has to be settled by now, since the shape's own or its group's may apply. A shape
    // with stroke "none" in a group of width 2 keeps an empty width, unless it asks for the width
    // with "inherit".
    if (paint.Strokes()) {
        for (wxString vxXamlPaint::*property : kStrokeProperties) {
            if ((paint.*property).empty())
                paint.*property = inherited.*property;
        }
    }
    if (paint.fillRule.empty())
        paint.fillRule = inherited.fillRule;
}

bool VxXamlNotDisplayed(const vxXamlPaint& paint)
{
    // SVG does not inherit display, and the paint handed down leaves it out, so a group's "none"
    // is not seen when its children are tested by themselves.
    return VxIsKeyword(paint.display.utf8_string(), "none");
}

bool VxXamlVisible(const vxXamlPaint& paint, bool parentVisible)
{
    const std::string visibility = paint.visibility.utf8_string();
    if (VxIsKeyword(visibility, "hidden") || VxIsKeyword(visibility, "collapse"))
        return false;
    // A child can show itself inside a hidden group. A hidden group must therefore still be
    // walked, with its visibility passed on, and not skipped like one that is not displayed.
    if (VxIsKeyword(visibility, "visible"))
        return true;
    return parentVisible;
}

bool VxXamlVisibleAt(const wxXmlNode* element)
{
    const std::vector<const wxXmlNode*> chain = OutermostFirst(element);
    // SVG's initial value is visible, so an element with no visibility anywhere above it shows.
    bool visible = true;
    for (const wxXmlNode* node : chain)
        visible = VxXamlVisible(VxReadXamlPaint(node), visible);
    return visible;
}

bool VxXamlDashes(const wxString& dasharray, const wxString& dashoffset, double thickness,
                  wxString& dashes, wxString& offset)
{
    // Cleared first and filled only after all checks, so both are empty whenever the answer is
    // false and the line is to be drawn solid.
    dashes.clear();
    offset.clear();
    std::vector<double> lengths;
    // The thickness is a divisor below; written this way, the test refuses zero, negative values
    // and NaN alike.
    if (!(thickness > 0) || dasharray.empty() || VxIsKeyword(dasharray.utf8_string(), "none") ||
        !ReadDashList(dasharray, lengths) || lengths.empty())
        return false;
    double sum = 0;
    for (double length : lengths) {
        // One negative length makes the whole list invalid in SVG, not just that dash.
        if (length < 0)
            return false;
        sum += length;
    }
    // When all lengths are zero, SVG draws a solid line.
    if (!(sum > 0))
        return false;
    if (lengths.size() % 2 != 0)
        lengths.insert(lengths.end(), lengths.begin(), lengths.end());
    for (double length : lengths) {
        if (!dashes.empty())
            dashes += ' ';
        // WPF measures dashes in multiples of the pen's thickness, SVG in user units: "4 2" at a
        // thickness of 2 becomes "2 1".
        dashes += SvgFormatG(length / thickness);
    }
    double start = 0;
    wxString trimmed = dashoffset;
    trimmed.Trim(true).Trim(false);
    // The offset is converted like the dashes: 3 at a thickness of 2 gives 1.5. One that is zero
    // or cannot be read leaves offset empty, and the dashes still hold.
    if (!trimmed.empty() && ReadDashLength(trimmed.utf8_string(), start) && start != 0)
        offset = SvgFormatG(start / thickness);
    return true;
}

double VxXamlStrokeThickness(const vxXamlPaint& paint, double factor)
{
    // The result is in the drawing's units, before the factor. With a factor of 0.1 a missing
    // width becomes 10, which is SVG's default of 1 once scaled. The factor must not be 0.
    double thickness = 1.0 / factor;
    if (!paint.strokeWidth.empty() && !SvgReadLeadingNumber(paint.strokeWidth, thickness))
        thickness = 0;
    return thickness;
}

bool VxXamlStrokeDashes(const vxXamlPaint& paint, double factor, wxString& dashes, wxString& offset)
{
    // Dashes and thickness are both unscaled here, so their ratio needs no factor: "20 10" at a
    // width of 10 gives "2 1" whatever the scale.
    return VxXamlDashes(paint.strokeDasharray, paint.strokeDashoffset, VxXamlStrokeThickness(paint, factor),
                        dashes, offset);
}

bool VxXamlCornerRadii(const wxXmlNode* rect, double width, double height, double& rx, double& ry)
{
    const bool hasX = ReadRadius(SvgGetAttribute(rect, "rx"), rx);
    const bool hasY = ReadRadius(SvgGetAttribute(rect, "ry"), ry);
    if (!hasX && !hasY)
        return false;
    // A single radius serves both axes and is copied before the limits are applied. In a rectangle
    // 10 wide and 20 high, rx 8 alone gives 5 and 8; limiting first would give 5 and 5.
    if (!hasX)
        rx = ry;
    if (!hasY)
        ry = rx;
    // Width and height must be in the units of the radii, as the attributes are read unscaled.
    rx = std::min(rx, width / 2);
    ry = std::min(ry, height / 2);
    // A radius of zero on either axis means square corners, so it is answered like no radius at
    // all.
    return rx > 0 && ry > 0;
}
