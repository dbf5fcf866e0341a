/*
 * Turns VectorDrawable and XAML text back into SVG, so that one rasterizer can draw both a source
 * icon and what was written from it, and measures how far two drawings differ. Both conversions
 * parse the text into a tree, walk it recursively and append SVG to one string, filling in the
 * target format's default where an attribute is missing. A separate walk over the XAML tree checks
 * names and values against a table and collects what it finds as text. Input that isn't
 * well-formed gives an empty string from the conversions and a single fault from the check.
 */
#include "WrittenDrawings.h"

#include "support/OwnRasterizer.h"
#include "svgdom/NumberText.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace svgdomtest {

// The list is built on the first call and lives until the program ends, so references to its icons
// stay valid in the tests.
const std::vector<RealStyleIcon>& RealStyleIcons()
{
    // Each icon exercises something a writer can lose: inherited paint, a radius given for one
    // axis, the order of transforms, or elements that don't draw. The last has a size of 48 over a
    // view box of 24, so a writer that drops the scale of 2 draws it at half size.
    static const std::vector<RealStyleIcon> icons = {
        // Stroke on the root, as the outline sets write it.
        {"StrokeOnRoot",
         "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24' fill='none' "
         "stroke='currentColor' stroke-width='2' stroke-linecap='round' stroke-linejoin='round' class='i i-a'>"
         "<path stroke='none' d='M0 0h24v24H0z' fill='none'/><path d='M5 13a7 7 0 1 0 14 0a7 7 0 1 0 -14 0'/>"
         "<circle cx='12' cy='12' r='3'/><line x1='2' y1='21' x2='22' y2='21'/>"
         "<polyline points='3 3 8 8 13 3'/></svg>"},
        // Fill and colour on the root; paths inherit them and their rules.
        {"CurrentColorOnRoot",
         "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16' fill='currentColor' "
         "color='#1a73e8' class='bi bi-x'><path fill-rule='evenodd' d='M1 1h14v14H1zM4 4v8h8V4z'/>"
         "<path d='M6 6h4v4H6z' fill-opacity='.5'/></svg>"},
        // Outline paths with their own caps under a stroke on the root.
        {"OutlinePaths",
         "<svg xmlns='http://www.w3.org/2000/svg' fill='none' viewBox='0 0 24 24' stroke-width='1.5' "
         "stroke='currentColor'><path stroke-linecap='round' stroke-linejoin='round' d='M3 12l9-9 9 9M5 10v10h14V10'/>"
         "</svg>"},
        // Rectangles with one corner radius given.
        {"OneRadiusRect",
         "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24' stroke='#000' "
         "stroke-width='2' fill='none'><rect x='3' y='3' width='18' height='18' rx='6'/>"
         "<rect x='8' y='8' width='8' height='8' ry='3' fill='#c00' stroke='none'/></svg>"},
        // Transforms on shapes and groups: rotation about a point, scaling,
        // a skew, and a group that moves and scales.
        {"TransformedShapes",
         "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24'>"
         "<rect x='8' y='2' width='8' height='4' transform='rotate(30 12 4)' fill='#070'/>"
         "<ellipse cx='4' cy='12' rx='2' ry='1' transform='scale(1.5)' fill='#00c'/>"
         "<path d='M14 14h6v6h-6z' transform='skewX(20)' fill='#c60'/>"
         "<g transform='translate(2 14) scale(.5)' fill='none' stroke='#808' stroke-width='2'>"
         "<circle cx='8' cy='8' r='6'/></g></svg>"},
        // Group opacity and a view box that is not the size.
        {"GroupOpacityAndViewBox",
         "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48' viewBox='0 0 24 24'>"
         "<g opacity='.5' fill='#00f'><path d='M2 2h20v20H2z'/></g><g display='none'><path d='M0 0h24v24z'/></g>"
         "<defs><clipPath id='c'><path d='M0 0h24v24H0z'/></clipPath></defs></svg>"},
    };
    return icons;
}

// Gives the larger of the shares found at two sizes, from 0 for the same picture to 1 for none in
// common.
double DrawingDifference(const std::string& source, const std::string& written)
{
    double worst = 0.0;
    // Two sizes, because a small shift can vanish between the pixels of one and show in the other.
    for (int size : {48, 96}) {
        const reference::RgbaPixels a = reference::DrawWithOwnRasterizer(source, size),
                                    b = reference::DrawWithOwnRasterizer(written, size);
        // An empty result counts as wholly different. This holds when both are empty as well, so
        // two drawings that fail alike don't pass as equal.
        if (a.rgba.empty() || b.rgba.empty())
            return 1.0;
        // The share is taken over a white ground, with 32 as the difference a pixel may have,
        // which leaves room for rounded numbers along smooth edges.
        worst = std::max(worst, reference::DifferingShareOnWhite(a, b, 32));
    }
    return worst;
}

namespace {

// The document owns its nodes, so a caller has to keep the result for as long as it walks the
// tree. Null means that the text didn't parse or had no root.
std::unique_ptr<wxXmlDocument> ParseXml(const std::string& text)
{
    auto doc = std::make_unique<wxXmlDocument>();
    // The stream reads straight from the string's memory, which is fine because loading ends
    // before this function returns.
    wxMemoryInputStream in(text.data(), text.size());
    if (!doc->Load(in) || !doc->GetRoot())
        return nullptr;
    return doc;
}

// The fallback stands in for a missing attribute. One that is present but empty gives an empty
// string.
std::string Attr(const wxXmlNode* n, const char* name, const char* fallback = "")
{
    wxString v;
    return n->GetAttribute(name, &v) ? v.utf8_string() : std::string(fallback);
}

// Unlike Attr, this treats an empty attribute like a missing one.
float Num(const wxXmlNode* n, const char* name, float fallback)
{
    const std::string t = Attr(n, name);
    return t.empty() ? fallback : svgdom::leadingFloat(t, fallback);
}

std::string N(double v)
{
    return svgdom::formatGeneral(v);
}

// The parser has already resolved entities, so quotes and ampersands must be encoded again before
// the text goes into a double-quoted attribute. Working character by character keeps the ampersand
// of a new entity from being encoded twice.
std::string Escape(const std::string& s)
{
    std::string out;
    for (char c : s)
        out += c == '"' ? std::string("&quot;") : c == '&' ? std::string("&amp;")
                                                           : std::string(1, c);
    return out;
}

// "#RGB", "#ARGB", "#RRGGBB" or "#AARRGGBB" (alpha first, as both readers
// write it) as an SVG colour and opacity; false for anything else.
bool HexColour(const std::string& text, std::string& rgb, double& alpha)
{
    // On failure the two outputs keep what the caller put in them. "#80FF0000" gives "#FF0000" and
    // 128 / 255, about 0.502.
    if (text.empty() || text[0] != '#')
        return false;
    std::string h = text.substr(1);
    // Short forms double each digit: "#f00" becomes "ff0000", and "#8f00" becomes "88ff0000" with
    // its alpha still in front.
    if (h.size() == 3 || h.size() == 4) {
        std::string wide;
        for (char c : h)
            wide += std::string(2, c);
        h = wide;
    }
    // Six digits carry no alpha, so an opaque one is put before them and the code below has a
    // single form to take apart.
    if (h.size() == 6)
        h = "ff" + h;
    // Length and digits are checked before std::stoi, which would throw on text that isn't a
    // number.
    if (h.size() != 8 || h.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    alpha = std::stoi(h.substr(0, 2), nullptr, 16) / 255.0;
    rgb = "#" + h.substr(2);
    return true;
}

// ` fill="..." fill-opacity="..."` (or stroke) of a colour, or none.
std::string Paint(const char* name, const std::string& colour, double opacity)
{
    // A missing colour, a brush reference or any other text that isn't hexadecimal ends as "none".
    // It has to be written out, since SVG fills a shape black when no fill is given.
    std::string rgb;
    double alpha = 1.0;
    if (!HexColour(colour, rgb, alpha))
        return std::string(" ") + name + "=\"none\"";
    // SVG keeps opacity apart from the colour, so the colour's alpha and the separate opacity are
    // multiplied: "#80FF0000" at 0.5 gives about 0.251.
    return std::string(" ") + name + "=\"" + rgb + "\" " + name + "-opacity=\"" + N(alpha * opacity) + "\"";
}

// Appends the SVG of one node and, for a group, of everything below it. Elements other than groups
// and paths add nothing.
void VdNode(const wxXmlNode* n, std::string& out)
{
    if (n->GetName() == "group") {
        // A VectorDrawable group scales about its pivot, then rotates about it, then moves. SVG
        // applies a transform list from right to left, so the pivot is first taken to the origin
        // and put back last, together with the move. With pivotX 12 and translateX 2, a point at x
        // = 12 goes to 0, stays there through scale and rotation, and lands on 14.
        const float px = Num(n, "android:pivotX", 0), py = Num(n, "android:pivotY", 0);
        out += "<g transform=\"translate(" + N(Num(n, "android:translateX", 0) + px) + " " +
               N(Num(n, "android:translateY", 0) + py) + ") rotate(" + N(Num(n, "android:rotation", 0)) + ") scale(" +
               N(Num(n, "android:scaleX", 1)) + " " + N(Num(n, "android:scaleY", 1)) + ") translate(" + N(-px) + " " +
               N(-py) + ")\">";
        // Text between the tags is a node as well, so elements are picked out here and in the
        // other walks.
        for (const wxXmlNode* c = n->GetChildren(); c; c = c->GetNext())
            if (c->GetType() == wxXML_ELEMENT_NODE)
                VdNode(c, out);
        out += "</g>";
        return;
    }
    if (n->GetName() != "path")
        return;
    out += "<path d=\"" + Escape(Attr(n, "android:pathData")) + "\"";
    out += Paint("fill", Attr(n, "android:fillColor"), Num(n, "android:fillAlpha", 1));
    // The default width is 0, which means no stroke. Leaving the stroke attributes out is enough
    // then, as SVG draws none by default and the groups above set no paint.
    const float width = Num(n, "android:strokeWidth", 0);
    if (width > 0) {
        out += Paint("stroke", Attr(n, "android:strokeColor"), Num(n, "android:strokeAlpha", 1));
        // The cap and join words are the same in both formats and pass through unchanged. Butt,
        // miter and a limit of 4 are VectorDrawable's defaults.
        out += " stroke-width=\"" + N(width) + "\" stroke-linecap=\"" + Attr(n, "android:strokeLineCap", "butt") +
               "\" stroke-linejoin=\"" + Attr(n, "android:strokeLineJoin", "miter") + "\" stroke-miterlimit=\"" +
               N(Num(n, "android:strokeMiterLimit", 4)) + "\"";
    }
    out += std::string(" fill-rule=\"") + (Attr(n, "android:fillType") == "evenOdd" ? "evenodd" : "nonzero") +
           "\"/>";
}

// SVG attributes of a WPF shape's stroke and opacity.
std::string XamlStroke(const wxXmlNode* n)
{
    // Used for a Canvas as well as for shapes, so a group's opacity and visibility pass through
    // here too.
    const std::string stroke = Attr(n, "Stroke");
    std::string out;
    std::string rgb;
    double alpha = 1.0;
    if (HexColour(stroke, rgb, alpha)) {
        // WPF draws a stroke 1 thick when a brush is given without a thickness.
        const float t = Num(n, "StrokeThickness", 1);
        static const std::map<std::string, std::string> caps = {{"Flat", "butt"}, {"Round", "round"}, {"Square", "square"}};
        // SVG has one cap setting for both ends, so the start cap speaks for the line. A word
        // outside the table falls back to butt.
        const std::string cap = Attr(n, "StrokeStartLineCap", "Flat");
        out += Paint("stroke", stroke, 1.0) + " stroke-width=\"" + N(t) + "\" stroke-linecap=\"" +
               (caps.count(cap) ? caps.at(cap) : "butt") + "\" stroke-linejoin=\"" +
               std::string(Attr(n, "StrokeLineJoin", "Miter") == "Round"   ? "round"
                           : Attr(n, "StrokeLineJoin", "Miter") == "Bevel" ? "bevel"
                                                                           : "miter") +
               "\" stroke-miterlimit=\"" + N(Num(n, "StrokeMiterLimit", 10)) + "\"";
        // WPF counts dashes in multiples of the stroke's thickness, SVG in units of the drawing.
        // Each number is therefore multiplied: "1 2" at a thickness of 3 becomes "3 6".
        const std::string dashes = Attr(n, "StrokeDashArray");
        if (!dashes.empty()) {
            std::string scaled;
            // Picking out the numbers by pattern makes the separators irrelevant, be they blanks
            // or commas.
            const std::regex number("[-+.0-9eE]+");
            for (auto it = std::sregex_iterator(dashes.begin(), dashes.end(), number); it != std::sregex_iterator();
                 ++it)
                scaled += N(svgdom::leadingFloat(it->str(), 0) * t) + " ";
            out += " stroke-dasharray=\"" + scaled + "\"";
        }
    } else {
        out += " stroke=\"none\"";
    }
    if (!Attr(n, "Opacity").empty())
        out += " opacity=\"" + N(Num(n, "Opacity", 1)) + "\"";
    // Both values become display="none" rather than SVG's visibility, because a child can make
    // itself visible again under a hidden SVG group but not under a hidden WPF element.
    const std::string visibility = Attr(n, "Visibility");
    if (visibility == "Hidden" || visibility == "Collapsed")
        out += " display=\"none\"";
    return out;
}

// A XAML matrix lists its six numbers in the same order as SVG's matrix(), so the text can be
// taken over. Without a transform the result is empty, and the callers then write an empty
// transform attribute, which changes nothing.
std::string Matrix(const wxXmlNode* n)
{
    const std::string t = Attr(n, "RenderTransform");
    return t.empty() ? std::string() : "matrix(" + t + ")";
}

// Appends the SVG of one XAML element, and for a Canvas that of its children. Brushes, resources
// and other kinds are passed over, so a shape filled from a brush comes out without a fill.
void XamlNode(const wxXmlNode* n, std::string& out)
{
    const std::string name = n->GetName().utf8_string();
    const std::string fill = Paint("fill", Attr(n, "Fill"), 1.0);
    if (name == "Canvas") {
        out += "<g transform=\"" + Matrix(n) + "\"" + XamlStroke(n) + ">";
        for (const wxXmlNode* c = n->GetChildren(); c; c = c->GetNext())
            if (c->GetType() == wxXML_ELEMENT_NODE)
                XamlNode(c, out);
        out += "</g>";
    } else if (name == "Path") {
        std::string data = Attr(n, "Data");
        // The opposite of SVG's default, so the rule is written out for each path.
        std::string rule = "evenodd"; // path markup's own rule
        // The prefix "F1" or "F0" chooses the fill rule and isn't part of SVG's path syntax, so it
        // is cut off: "F1M0 0h4v4z" is drawn as "M0 0h4v4z" with the nonzero rule.
        if (data.rfind("F1", 0) == 0 || data.rfind("F0", 0) == 0) {
            rule = data[1] == '1' ? "nonzero" : "evenodd";
            data = data.substr(2);
        }
        out += "<path transform=\"" + Matrix(n) + "\" d=\"" + Escape(data) + "\" fill-rule=\"" + rule + "\"" + fill +
               XamlStroke(n) + "/>";
    } else if (name == "Ellipse" || name == "Rectangle") {
        // The element's box is at (Left, Top); WPF draws the stroke inside it.
        const float w = Num(n, "Width", 0), h = Num(n, "Height", 0);
        std::string rgb;
        double alpha = 1.0;
        // The thickness counts only when the stroke is really drawn; otherwise the outline fills
        // the whole box.
        const float sw = HexColour(Attr(n, "Stroke"), rgb, alpha) ? Num(n, "StrokeThickness", 1) : 0;
        // The position stands left of the matrix, so the matrix acts first, about the box's own
        // corner, and the result is then moved. The other way round, a rotation would swing the
        // offset as well.
        out += "<g transform=\"translate(" + N(Num(n, "Canvas.Left", 0)) + " " + N(Num(n, "Canvas.Top", 0)) + ") " +
               Matrix(n) + "\">";
        // SVG centres the stroke on the outline, so the outline is drawn in by half the thickness
        // on each side. A circle of radius 3 with a stroke of 2 has a box of 8: its centre is at 4
        // and its radius (8 - 2) / 2 = 3. A rect 18 wide with that stroke has a box of 20 and
        // starts at 1.
        if (name == "Ellipse")
            out += "<ellipse cx=\"" + N(w / 2) + "\" cy=\"" + N(h / 2) + "\" rx=\"" + N((w - sw) / 2) + "\" ry=\"" +
                   N((h - sw) / 2) + "\"";
        else
            out += "<rect x=\"" + N(sw / 2) + "\" y=\"" + N(sw / 2) + "\" width=\"" + N(w - sw) + "\" height=\"" +
                   N(h - sw) + "\" rx=\"" + N(Num(n, "RadiusX", 0)) + "\" ry=\"" + N(Num(n, "RadiusY", 0)) + "\"";
        out += fill + XamlStroke(n) + "/></g>";
    } else if (name == "Line") {
        // A line encloses no area, so its fill is left out.
        out += "<line transform=\"" + Matrix(n) + "\" x1=\"" + N(Num(n, "X1", 0)) + "\" y1=\"" + N(Num(n, "Y1", 0)) +
               "\" x2=\"" + N(Num(n, "X2", 0)) + "\" y2=\"" + N(Num(n, "Y2", 0)) + "\"" + XamlStroke(n) + "/>";
    } else if (name == "Polygon" || name == "Polyline") {
        // These shapes carry their fill rule in an attribute of its own, with WPF's default of
        // even-odd, where SVG would take nonzero.
        out += "<" + std::string(name == "Polygon" ? "polygon" : "polyline") + " transform=\"" + Matrix(n) +
               "\" points=\"" + Escape(Attr(n, "Points")) + "\" fill-rule=\"" +
               (Attr(n, "FillRule", "EvenOdd") == "Nonzero" ? "nonzero" : "evenodd") + "\"" + fill + XamlStroke(n) +
               "/>";
    }
}

} // namespace

// The root is read for its size and viewport, and the walk begins at its children, because VdNode
// knows groups and paths but not the root element.
std::string VectorDrawableAsSvg(const std::string& vd)
{
    const auto doc = ParseXml(vd);
    if (!doc)
        return std::string();
    const wxXmlNode* root = doc->GetRoot();
    std::string body;
    for (const wxXmlNode* c = root->GetChildren(); c; c = c->GetNext())
        if (c->GetType() == wxXML_ELEMENT_NODE)
            VdNode(c, body);
    // A drawable's viewport is stretched to its size on each axis by itself. Without
    // preserveAspectRatio='none' SVG would keep the proportions and centre the picture when the
    // two differ in shape.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + N(Num(root, "android:width", 24)) + "' height='" +
           N(Num(root, "android:height", 24)) + "' viewBox='0 0 " + N(Num(root, "android:viewportWidth", 24)) + " " +
           N(Num(root, "android:viewportHeight", 24)) + "' preserveAspectRatio='none'>" + body + "</svg>";
}

// Here the root goes through the walk itself, since a Canvas can have a transform, an opacity and
// children like any group below it. No view box is written, so the drawing's units are those of
// the width and height given.
std::string XamlAsSvg(const std::string& xaml, int width, int height)
{
    const auto doc = ParseXml(xaml);
    if (!doc)
        return std::string();
    std::string body;
    XamlNode(doc->GetRoot(), body);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + N(width) + "' height='" + N(height) + "'>" + body +
           "</svg>";
}

// The elements a writer may use, each with the attributes allowed on it. A new element or
// attribute in the XAML output needs an entry here, or XamlFaults reports it.
const std::map<std::string, std::set<std::string>>& WpfNames()
{
    static const std::map<std::string, std::set<std::string>> names = [] {
        // Common to the shapes. A Canvas has a list of its own without Fill or Stroke, as WPF's
        // Canvas has no such properties.
        const std::set<std::string> shape = {
            "x:Name", "Fill", "Stroke", "StrokeThickness", "StrokeStartLineCap",
            "StrokeEndLineCap", "StrokeLineJoin", "StrokeMiterLimit", "StrokeDashArray", "StrokeDashOffset",
            "Opacity", "Visibility", "RenderTransform", "Canvas.Left", "Canvas.Top"};
        // Takes its set by value and adds the common names to that copy, so the shared set stays
        // as it is for the next shape.
        auto with = [&](std::set<std::string> more) {
            more.insert(shape.begin(), shape.end());
            return more;
        };
        // Path has no FillRule because its rule travels in Data, while Polygon and Polyline do
        // have one. An empty set allows the element but no attribute on it.
        return std::map<std::string, std::set<std::string>>{
            {"Canvas", {"x:Name", "Width", "Height", "Opacity", "Visibility", "RenderTransform"}},
            {"Canvas.Resources", {}},
            {"Path", with({"Data"})},
            {"Ellipse", with({"Width", "Height"})},
            {"Rectangle", with({"Width", "Height", "RadiusX", "RadiusY"})},
            {"Line", with({"X1", "Y1", "X2", "Y2"})},
            {"Polygon", with({"Points", "FillRule"})},
            {"Polyline", with({"Points", "FillRule"})},
            {"LinearGradientBrush", {"x:Key", "x:Name", "StartPoint", "EndPoint"}},
            {"RadialGradientBrush", {"x:Key", "x:Name", "Center", "RadiusX", "RadiusY"}},
            {"GradientStop", {"Offset", "Color"}},
            {"PathGeometry", {"x:Key", "Figures"}},
            {"VisualBrush", {"x:Key", "x:Name", "Opacity", "Visibility"}},
            {"VisualBrush.Visual", {}},
            {"TextBlock", {"x:Name", "Opacity", "Visibility"}},
            {"Run", {"x:Name", "Text"}},
            {"Image", {"x:Name", "Source", "Canvas.Left", "Canvas.Top", "Width", "Height", "Opacity", "Visibility"}},
        };
    }();
    return names;
}

namespace {

// The set of names is shared by the whole walk, so a name is found repeated wherever in the tree
// it was first given. An element's own faults come before those of its children.
void Faults(const wxXmlNode* n, std::set<std::string>& given, std::vector<std::string>& faults)
{
    const std::string name = n->GetName().utf8_string();
    // An unknown element is reported once, not again for each of its attributes. Its values and
    // its children are still checked.
    const auto known = WpfNames().find(name);
    if (known == WpfNames().end())
        faults.push_back("element " + name);
    static const std::regex valid("[A-Za-z_][A-Za-z0-9_]*");
    static const std::set<std::string> paint = {"Fill", "Stroke", "StrokeThickness", "StrokeLineJoin",
                                                "StrokeStartLineCap", "FillRule"};
    for (const wxXmlAttribute* a = n->GetAttributes(); a; a = a->GetNext()) {
        const std::string key = a->GetName().utf8_string(), value = a->GetValue().utf8_string();
        if (known != WpfNames().end() && !known->second.count(key))
            faults.push_back(key + " on " + name);
        // Comes on top of the fault for an unlisted name, so paint on a Canvas is still caught if
        // the table is widened by mistake.
        if (name == "Canvas" && paint.count(key))
            faults.push_back("paint on Canvas");
        std::string lower = value;
        // Compared in lower case so that any spelling is found. The unsigned char matters:
        // std::tolower is undefined for the negative values that bytes of UTF-8 text can have in a
        // plain char.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower.find("currentcolor") != std::string::npos)
            faults.push_back("currentColor in " + key);
        // The pattern is tested first, so an invalid name is reported without entering the set.
        // For a valid one, insert tells whether it was new; the second use of "t" is therefore a
        // fault.
        if (key == "x:Name" && (!std::regex_match(value, valid) || !given.insert(value).second))
            faults.push_back("name " + value);
    }
    for (const wxXmlNode* c = n->GetChildren(); c; c = c->GetNext())
        if (c->GetType() == wxXML_ELEMENT_NODE)
            Faults(c, given, faults);
}

} // namespace

// An empty list means that no fault was found. The names start afresh with each call, so two
// documents may use the same ones.
std::vector<std::string> XamlFaults(const std::string& xaml)
{
    const auto doc = ParseXml(xaml);
    if (!doc)
        return {"not well-formed"};
    std::vector<std::string> faults;
    std::set<std::string> given;
    Faults(doc->GetRoot(), given, faults);
    return faults;
}

} // namespace svgdomtest
