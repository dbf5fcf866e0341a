/*
 * Rewrites the paint and stroke widths of a loaded SVG tree in place, and deletes elements that a
 * pass drops. The Transform functions check the document, then start one recursive pass at the
 * root. A pass looks at the children of the node it is given, so the root's own attributes are
 * never repainted. Passes that may delete advance through DeleteElement, while the others walk the
 * sibling list directly. Nothing is remembered between calls: a later pass sees the tree as the
 * earlier one left it, so their order matters.
 */
#include "library/SvgRecolouring.h"

#include <algorithm>

#include "library/SvgNumberFormat.h"
#include "library/SvgXmlEdit.h"
#include "render/ColourAdjustments.h"

namespace {

// Gives the attribute text for a colour, built from red, green and blue alone, so alpha is lost.
// The colour goes through SvgValidColour before its channels are read.
wxString ColourText(const wxColour& colour)
{
    const wxColour c = SvgValidColour(colour);
    return SvgColourText(c.Red(), c.Green(), c.Blue());
}

// Near-white counts as white: all three channels must reach 240, so #f0f0f0 passes and #efffff,
// with red at 239, does not.
bool IsWhite(const wxString& paint)
{
    const wxColour c = SvgReadColour(paint);
    return c.Red() >= 240 && c.Green() >= 240 && c.Blue() >= 240;
}

// Unlinks and destroys an element; returns the sibling that followed it.
wxXmlNode* DeleteElement(wxXmlNode* parent, wxXmlNode* child)
{
    // The sibling has to be read first, because RemoveChild unlinks the node and the delete
    // destroys it together with its descendants. RemoveChild alone would leave the node allocated.
    wxXmlNode* next = child->GetNext();
    parent->RemoveChild(child);
    delete child;
    return next;
}

// Channels are divided down to 0..1, and the results are fractions too. The zeros set beforehand
// are what callers see as the saturation of a grey, which they test for.
void Hsl(const wxColour& colour, double& h, double& s, double& l)
{
    // RgbToHsl leaves hue and saturation alone for black and greys.
    h = 0;
    s = 0;
    l = 0;
    RgbToHsl(colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0, &h, &s, &l);
}

// Turns a 0..1 fraction into a byte by truncation: 0.5 gives 127.5 and so 127.
unsigned char Channel(double value)
{
    const double scaled = value * 255;
    // Written as a negated comparison so that NaN ends up as 0 along with zero and negative
    // values; converting NaN to an integer type would be undefined.
    if (!(scaled > 0))
        return 0;
    return static_cast<unsigned char>(std::min(scaled, 255.0));
}

// The colour declared inside a stop's "style": at most seven characters after
// "stop-color:", cut at the next declaration.
wxString StyleStopColour(const wxString& style)
{
    const int at = style.Find("stop-color:");
    if (at == wxNOT_FOUND)
        return wxString();
    // 11 is the length of "stop-color:" and 7 that of "#rrggbb". For
    // "stop-color:#abc;stop-opacity:1" the piece is "#abc;st", which the semicolon then cuts to
    // "#abc".
    wxString value = style.Mid(static_cast<size_t>(at) + 11, 7);
    const int semicolon = value.Find(';');
    if (semicolon != wxNOT_FOUND)
        value.Truncate(static_cast<size_t>(semicolon));
    return value;
}

} // namespace

wxString ColorizeShadeHtmlColor(wxString paint, wxColour colour)
{
    double h1, s1, l1, h2, s2, l2;
    Hsl(SvgReadColour(ConvertHtmlColor3to6digits(paint)), h1, s1, l1);
    Hsl(SvgValidColour(colour), h2, s2, l2);
    // Hue is a fraction of a full turn, so 1 is the same hue as 0 and is folded back.
    if (h2 >= 1)
        h2 -= 1;
    double r = 0, g = 0, b = 0;
    // A black or grey colour has no usable hue, so only lightness is mixed: white paint (1) with
    // black (0) gives 0.5, a grey with channels of 127. Otherwise the paint contributes just its
    // lightness, which keeps light and dark parts of the drawing apart.
    if (l2 == 0 || s2 == 0)
        HslToRgb(h1, 0, (l1 + l2) / 2, &r, &g, &b);
    else
        HslToRgb(h2, s2, l1, &r, &g, &b);
    return SvgColourText(Channel(r), Channel(g), Channel(b));
}

// Both limits are needed: a dark red such as #200000 is fully saturated, but its lightness is
// about 0.06, so it counts as uncoloured.
bool IsHtmlColorColoured(wxString paint)
{
    double h, s, l;
    Hsl(SvgReadColour(ConvertHtmlColor3to6digits(paint)), h, s, l);
    return l >= 0.1 && s >= 0.1;
}

void DoXmlChildrenAsMonochrome(wxXmlNode* node, wxString colour, bool keepBackground,
                               bool transparent)
{
    if (!node)
        return;
    // White paint is removed only when no background is kept; with a background, white areas stay
    // white on top of it. "nomono" elements depend on transparent alone and are deleted in either
    // case.
    const bool mayDelete = transparent && !keepBackground;
    wxXmlNode* child = node->GetChildren();
    while (child) {
        if (child->GetType() != wxXML_ELEMENT_NODE) {
            child = child->GetNext();
            continue;
        }
        const wxString id = SvgGetAttribute(child, "id");
        if (id.StartsWith("nomono")) {
            child = transparent ? DeleteElement(node, child) : child->GetNext();
            continue;
        }
        if (keepBackground && id.StartsWith("b")) {
            child = child->GetNext();
            continue;
        }

        const wxString fill = SvgGetAttribute(child, "fill");
        const wxString stroke = SvgGetAttribute(child, "stroke");
        const bool hasFill = SvgIsPaint(fill);
        const bool hasStroke = SvgIsPaint(stroke);
        const bool whiteFill = hasFill && IsWhite(fill);
        const bool whiteStroke = hasStroke && IsWhite(stroke);

        // Only white paint: the shape is a hole or a highlight.
        const bool onlyWhite = (hasFill || hasStroke) && (!hasFill || whiteFill) && (!hasStroke || whiteStroke);
        // The element is left or deleted as a whole, without descending into it. An element with
        // neither paint is not caught here, so a plain group still has its children visited.
        if (onlyWhite) {
            child = mayDelete ? DeleteElement(node, child) : child->GetNext();
            continue;
        }
        // From here on at least one paint is not white, or there is none. White fill with a black
        // stroke becomes fill "none" and a recoloured stroke when white may go; otherwise the fill
        // stays white.
        if (hasFill) {
            if (!whiteFill)
                SvgSetAttribute(child, "fill", colour);
            else if (mayDelete)
                SvgSetAttribute(child, "fill", "none");
        }
        if (hasStroke) {
            if (!whiteStroke)
                SvgSetAttribute(child, "stroke", colour);
            else if (mayDelete)
                SvgSetAttribute(child, "stroke", "none");
        }
        if (SvgHasChildren(child))
            DoXmlChildrenAsMonochrome(child, colour, keepBackground, transparent);
        child = child->GetNext();
    }
}

void DoXmlChildrenRemoveWhiteFill(wxXmlNode* node)
{
    if (!node)
        return;
    wxXmlNode* child = node->GetChildren();
    while (child) {
        if (child->GetType() != wxXML_ELEMENT_NODE) {
            child = child->GetNext();
            continue;
        }
        if (SvgGetAttribute(child, "id").StartsWith("nomono")) {
            child = DeleteElement(node, child);
            continue;
        }
        const wxString fill = SvgGetAttribute(child, "fill");
        const wxString stroke = SvgGetAttribute(child, "stroke");
        const bool hasFill = SvgIsPaint(fill);
        // Any stroke text counts here; "none" is a stroke that is not white.
        const bool hasStroke = !stroke.empty();
        const bool whiteFill = hasFill && IsWhite(fill);
        const bool whiteStroke = hasStroke && IsWhite(stroke);

        // Deletes an element with nothing but white to show. A white fill with stroke "none" is
        // not deleted here; its fill is set to "none" below.
        if ((whiteFill && (!hasStroke || whiteStroke)) || (!hasFill && whiteStroke)) {
            child = DeleteElement(node, child);
            continue;
        }
        // After the test above, the other paint is known not to be white, so dropping the white
        // one leaves the rest of the shape as it was.
        if (whiteFill && hasStroke)
            SvgSetAttribute(child, "fill", "none");
        else if (hasFill && whiteStroke)
            SvgSetAttribute(child, "stroke", "none");
        if (SvgHasChildren(child))
            DoXmlChildrenRemoveWhiteFill(child);
        child = child->GetNext();
    }
}

void DoXmlChildrenAsColorizationShade(wxXmlNode* node, wxColour colour)
{
    if (!node)
        return;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        // Lower-casing lets "linearGradient" match. Gradients inside "defs" are reached through
        // the ordinary recursion below.
        const wxString name = child->GetName().Lower();
        if (name == "lineargradient" || name == "radialgradient") {
            // The shapes keep their gradient reference; its stops are shaded.
            for (wxXmlNode* stop = child->GetChildren(); stop; stop = stop->GetNext()) {
                if (stop->GetType() != wxXML_ELEMENT_NODE)
                    continue;
                const wxString stopColour = SvgGetAttribute(stop, "stop-color");
                if (!stopColour.empty())
                    SvgSetAttribute(stop, "stop-color", ColorizeShadeHtmlColor(stopColour, colour));
                // Comes after the attribute, so for a stop with both, the colour from the style
                // decides the final "stop-color".
                const wxString style = SvgGetAttribute(stop, "style");
                if (!style.empty() && style.Find("stop-color:") != wxNOT_FOUND)
                    SvgSetAttribute(stop, "stop-color", ColorizeShadeHtmlColor(StyleStopColour(style), colour));
            }
            continue;
        }
        for (const char* paintName : {"fill", "stroke"}) {
            const wxString paint = SvgGetAttribute(child, paintName);
            // A "url(" paint refers to a gradient and is no colour to shade; overwriting it would
            // cut the shape off from its stops.
            if (SvgIsPaint(paint) && !paint.StartsWith("url("))
                SvgSetAttribute(child, paintName, ColorizeShadeHtmlColor(paint, colour));
        }
        if (SvgHasChildren(child))
            DoXmlChildrenAsColorizationShade(child, colour);
    }
}

void DoXmlChildrenAsColorizationColorOnly(wxXmlNode* node, wxString colour)
{
    if (!node)
        return;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        // Skipping before the recursion is what protects the descendants too, whatever their own
        // ids are.
        if (SvgGetAttribute(child, "id").StartsWith("nocolorize"))
            continue;
        for (const char* paintName : {"fill", "stroke"}) {
            const wxString paint = SvgGetAttribute(child, paintName);
            if (SvgIsPaint(paint) && IsHtmlColorColoured(paint))
                SvgSetAttribute(child, paintName, colour);
        }
        if (SvgHasChildren(child))
            DoXmlChildrenAsColorizationColorOnly(child, colour);
    }
}

void DoXmlChildrenBackground(wxXmlNode* node, bool show, bool colorize, wxString colour)
{
    if (!node)
        return;
    wxXmlNode* child = node->GetChildren();
    while (child) {
        if (child->GetType() != wxXML_ELEMENT_NODE) {
            child = child->GetNext();
            continue;
        }
        const wxString id = SvgGetAttribute(child, "id");
        // Narrower than the prefix test in the monochrome pass: "b1" or "bar" is not a background
        // here. A shown background is not descended into, so colouring changes the fill of that
        // element alone.
        if (id == "b" || id.StartsWith("b_")) {
            if (!show) {
                child = DeleteElement(node, child);
                continue;
            }
            if (colorize)
                SvgSetAttribute(child, "fill", colour);
        } else if (SvgHasChildren(child)) {
            DoXmlChildrenBackground(child, show, colorize, colour);
        }
        child = child->GetNext();
    }
}

void DoXmlChildrenStroke(wxXmlNode* node, wxString width)
{
    if (!node)
        return;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        // Elements without the attribute are left without it, so no width is introduced where the
        // drawing gave none.
        if (!SvgGetAttribute(child, "stroke-width").empty())
            SvgSetAttribute(child, "stroke-width", width);
        if (SvgHasChildren(child))
            DoXmlChildrenStroke(child, width);
    }
}

// Modes 0 and 3 differ only in keepBackground, and modes 1 and 2 ignore transparentAreas. Shading
// receives the colour itself rather than its text, since it needs the HSL values;
// ColorizeShadeHtmlColor validates it there.
void TransformSvgColorize(wxXmlDocument* document, wxColour colour, int mode, bool transparentAreas)
{
    if (!document || !document->GetRoot())
        return;
    wxXmlNode* root = document->GetRoot();
    switch (mode) {
    case 0:
        DoXmlChildrenAsMonochrome(root, ColourText(colour), false, transparentAreas);
        break;
    case 1:
        DoXmlChildrenAsColorizationShade(root, colour);
        break;
    case 2:
        DoXmlChildrenAsColorizationColorOnly(root, ColourText(colour));
        break;
    case 3:
        DoXmlChildrenAsMonochrome(root, ColourText(colour), true, transparentAreas);
        break;
    default:
        break;
    }
}

void TransformSvgRemoveWhiteFill(wxXmlDocument* document)
{
    if (document && document->GetRoot())
        DoXmlChildrenRemoveWhiteFill(document->GetRoot());
}

void TransformSvgBackground(wxXmlDocument* document, bool show, bool colorize, wxColour colour)
{
    if (document && document->GetRoot())
        DoXmlChildrenBackground(document->GetRoot(), show, colorize, ColourText(colour));
}

void TransformSvgStroke(wxXmlDocument* document, double width)
{
    // A width of 0 means leaving the strokes as drawn, not making them vanish.
    if (!document || !document->GetRoot() || width == 0)
        return;
    DoXmlChildrenStroke(document->GetRoot(), SvgFormatNumbers("%lf", width));
}
