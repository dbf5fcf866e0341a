/*
 * Turns XAML, either a Viewbox holding a Canvas or a DrawingImage holding a drawing, into SVG text
 * plus a list of what could not be understood. A Reader loads the document with wxWidgets' XML
 * parser and walks it recursively: Element handles the Canvas form, while Drawing, GeometryData
 * and Pen handle the geometry form. Both share the helpers for numbers, words, colours,
 * transforms, brushes and clips. While the body is built as a string, gradients and clip paths
 * collect in m_defs, so the final document can be put together only after the walk. An unknown
 * value or element is normally recorded as a fault and replaced by a default or by nothing, and
 * the walk goes on.
 */
#include "XamlReadBack.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>

#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "library/SvgNumberFormat.h"

namespace xamlback {
namespace {

// (a b c d e f) as SVG's matrix(): (x, y) to (a x + c y + e, b x + d y + f).
struct Affine {
    // The defaults are the identity, so code that sets only the fields it needs, as Translation
    // and the scale and skew cases do, leaves the rest of the mapping unchanged.
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// m after n: n is applied first.
Affine Multiply(const Affine& m, const Affine& n)
{
    // The offset of n passes through m's linear part before m's own offset is added, so swapping
    // the arguments changes the result whenever both scale or turn and move.
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.e + m.c * n.f + m.e, m.b * n.e + m.d * n.f + m.f};
}

Affine Translation(double x, double y)
{
    Affine t;
    t.e = x;
    t.f = y;
    return t;
}

// t about the point (x, y).
Affine About(const Affine& t, double x, double y)
{
    // Moves the point to the origin, applies t, then moves back. A scale of 2 about x = 10 gives a
    // = 2 and e = -10, so x = 10 stays at 10 and x = 12 goes to 14.
    return Multiply(Translation(x, y), Multiply(t, Translation(-x, -y)));
}

std::string Num(double value)
{
    // Nine significant digits with a sign, point and exponent fit well within 40 characters. The g
    // format drops trailing zeros, so 0.5 stays "0.5" and a third becomes "0.333333333".
    char text[40];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

std::string MatrixText(const Affine& m)
{
    return "matrix(" + Num(m.a) + " " + Num(m.b) + " " + Num(m.c) + " " + Num(m.d) + " " + Num(m.e) + " " +
           Num(m.f) + ")";
}

// Makes text fit for a double-quoted XML attribute. The parser has already decoded entities in the
// source, so these characters have to be encoded again on the way out; bytes of UTF-8 sequences
// pass through as they are.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (char ch : text) {
        if (ch == '"')
            out += "&quot;";
        else if (ch == '<')
            out += "&lt;";
        else if (ch == '&')
            out += "&amp;";
        else
            out += ch;
    }
    return out;
}

// A WPF number: optional sign, digits with an optional fraction, an
// optional exponent; nothing else in the token.
bool ReadNumber(const std::string& token, double& value)
{
    if (token.empty())
        return false;
    size_t i = 0;
    // The cursor i walks the whole grammar before anything is converted, and value is written only
    // on success. "5.", ".5" and "-1e3" pass; ".", "1e" and "3px" do not.
    if (token[i] == '+' || token[i] == '-')
        ++i;
    size_t digits = 0;
    // The cast matters because isdigit is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) {
        ++i;
        ++digits;
    }
    if (i < token.size() && token[i] == '.') {
        ++i;
        while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) {
            ++i;
            ++digits;
        }
    }
    // Digits before and after the point are counted together, so either side may be missing but
    // not both.
    if (digits == 0)
        return false;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-'))
            ++i;
        size_t exponent = 0;
        while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) {
            ++i;
            ++exponent;
        }
        if (exponent == 0)
            return false;
    }
    // Anything left over makes the token invalid. The conversion below passes no end pointer, so
    // this is the check that catches trailing characters.
    if (i != token.size())
        return false;
    value = SvgStrtod(token.c_str(), nullptr);
    return true;
}

// Numbers separated by white space or by one comma with white space around
// it, as WPF's type converters read lists, points and matrices.
bool ReadNumbers(const std::string& text, std::vector<double>& numbers)
{
    // Results of an earlier call are dropped first, so the list never mixes two attributes.
    numbers.clear();
    size_t i = 0;
    auto space = [&]() {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
    };
    space();
    while (i < text.size()) {
        const size_t start = i;
        while (i < text.size() && text[i] != ',' && !std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        double value = 0;
        // An empty token fails here, which is how a leading comma or two commas in a row are
        // refused. It also ensures progress: each turn of the loop either consumes a token or
        // returns.
        if (!ReadNumber(text.substr(start, i - start), value))
            return false;
        numbers.push_back(value);
        space();
        // At most one comma is taken per separator, and a number must follow it. "1,2 3 , 4" gives
        // four numbers, while "1,2," is refused.
        if (i < text.size() && text[i] == ',') {
            ++i;
            space();
            if (i == text.size())
                return false;
        }
    }
    // Empty or blank text counts as a failure, so an attribute that is present but holds no number
    // is reported by the callers that go through Numbers.
    return !numbers.empty();
}

// The narrow strings in this reader hold UTF-8, matching the FromUTF8 calls that go the other way.
std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

// A colour split the way SVG wants it, since the paint and its opacity are separate attributes
// there. The default paints nothing and is what a caller gets for text that is no colour.
struct Colour {
    std::string rgb = "none";
    double alpha = 1;
};

// Holds the state of a single conversion. Nothing resets the members, so a Reader serves for one
// call of Read; a second call would carry over definitions and faults.
class Reader {
public:
    SvgReading Read(const std::string& xaml);

private:
    // Messages in the order they were met, handed to the caller at the end of a completed reading.
    std::vector<std::string> m_faults;
    // Finished gradient and clipPath elements. They are collected here because they are discovered
    // deep in the walk but belong in one defs block ahead of the content.
    std::string m_defs;
    // Counts gradients and clips together, so their ids never repeat within a document: a gradient
    // "b1" may be followed by a clip "c2".
    int m_ids = 0;

    void Fault(const wxXmlNode* node, const std::string& what)
    {
        // Recording a fault does not stop the reading; the caller decides what to put in place of
        // the bad value. The element's name leads the message, as in "Path: ...".
        m_faults.push_back(Utf8(node->GetName()) + ": " + what);
    }

    bool Has(const wxXmlNode* node, const char* name) const { return node->HasAttribute(name); }
    // An absent attribute and an empty one both give an empty string, so code that must tell them
    // apart asks Has first.
    std::string Text(const wxXmlNode* node, const char* name) const
    {
        return Utf8(node->GetAttribute(name, wxString()));
    }

    // The attribute's numbers, exactly count of them (any number with 0);
    // false without the attribute, a fault when it holds anything else.
    bool Numbers(const wxXmlNode* node, const char* name, size_t count, std::vector<double>& numbers)
    {
        // Without the attribute the caller's vector is left untouched, which is why callers fill
        // it with WPF's default before the call and often ignore the result.
        if (!Has(node, name))
            return false;
        const std::string text = Text(node, name);
        // ReadNumbers already refuses an empty list, so a count of 0 still demands at least one
        // number.
        if (!ReadNumbers(text, numbers) || (count != 0 && numbers.size() != count)) {
            Fault(node, std::string(name) + "=\"" + text + "\" is not " +
                            (count ? std::to_string(count) + " numbers" : "a list of numbers"));
            return false;
        }
        return true;
    }
    // An absent attribute gives the fallback silently, a malformed one gives it with a fault.
    double Number(const wxXmlNode* node, const char* name, double fallback)
    {
        std::vector<double> numbers;
        return Numbers(node, name, 1, numbers) ? numbers[0] : fallback;
    }
    // One of the words WPF knows for the attribute (the first when absent).
    std::string Word(const wxXmlNode* node, const char* name, const std::set<std::string>& words,
                     const std::string& fallback)
    {
        // The default is the one the caller passes, not the first entry of the set, which is
        // sorted. This lets the same set of caps default to Flat for a shape and to Square for the
        // dashes of a pen.
        if (!Has(node, name))
            return fallback;
        const std::string text = Text(node, name);
        // The comparison is exact, including case: "round" is a fault where "Round" is expected.
        if (!words.count(text)) {
            Fault(node, std::string(name) + "=\"" + text + "\" is no value WPF knows");
            return fallback;
        }
        return text;
    }

    // The property element <Owner.property> among the node's children.
    const wxXmlNode* Property(const wxXmlNode* node, const std::string& property) const
    {
        // The owner part is the node's own name, so for a Path and "Fill" the child looked for is
        // Path.Fill. If there are several, the first one counts.
        const wxString name = node->GetName() + "." + wxString::FromUTF8(property);
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
                return child;
        return nullptr;
    }
    // Skips text and comment nodes, which the parser also keeps as children. A null node gives
    // null, so calls can be nested to step down several levels with a single check at the end.
    static const wxXmlNode* FirstElement(const wxXmlNode* node)
    {
        for (const wxXmlNode* child = node ? node->GetChildren() : nullptr; child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE)
                return child;
        return nullptr;
    }

    Affine MatrixValue(const wxXmlNode* node, const char* name);
    Affine TransformElement(const wxXmlNode* node);
    Affine TransformOf(const wxXmlNode* node, const char* attribute, const std::string& property);
    Colour ColourValue(const wxXmlNode* node, const std::string& text);
    std::string Paint(const wxXmlNode* node, const char* attribute, const std::string& property,
                      const std::string& svgName);
    std::string Gradient(const wxXmlNode* brush);
    std::string Clip(const std::string& pathData, bool nonZero);

    // Canvas form.
    std::string Element(const wxXmlNode* node);
    std::string ShapeStroke(const wxXmlNode* node, double& thickness);

    // Geometry form.
    std::string Drawing(const wxXmlNode* node);
    std::string GeometryData(const wxXmlNode* node, bool& nonZero);
    std::string Pen(const wxXmlNode* pen);
};

Affine Reader::MatrixValue(const wxXmlNode* node, const char* name)
{
    // WPF accepts this word in place of six numbers, so it has to be caught before the list is
    // read as numbers.
    if (Text(node, name) == "Identity")
        return Affine();
    std::vector<double> n;
    if (!Numbers(node, name, 6, n))
        return Affine();
    return {n[0], n[1], n[2], n[3], n[4], n[5]};
}

Affine Reader::TransformElement(const wxXmlNode* node)
{
    const wxString& name = node->GetName();
    // The number of radians in one degree; multiplying an angle by it converts to what the
    // trigonometric functions take.
    const double degrees = M_PI / 180;
    if (name == "MatrixTransform")
        return MatrixValue(node, "Matrix");
    if (name == "TranslateTransform")
        return Translation(Number(node, "X", 0), Number(node, "Y", 0));
    // Scale, rotate and skew share these centres. Matrix and translate transforms have none and
    // have returned already.
    const double cx = Number(node, "CenterX", 0), cy = Number(node, "CenterY", 0);
    if (name == "ScaleTransform") {
        Affine s;
        s.a = Number(node, "ScaleX", 1);
        s.d = Number(node, "ScaleY", 1);
        return About(s, cx, cy);
    }
    if (name == "RotateTransform") {
        const double angle = Number(node, "Angle", 0) * degrees;
        // With y pointing down, a positive angle turns clockwise on the screen: 90 degrees takes
        // (1, 0) to (0, 1). WPF and SVG agree on this, so the sign needs no change.
        return About({std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0}, cx, cy);
    }
    if (name == "SkewTransform") {
        Affine s;
        // AngleX shifts x in proportion to y and therefore goes into c; AngleY shifts y in
        // proportion to x and goes into b.
        s.c = std::tan(Number(node, "AngleX", 0) * degrees);
        s.b = std::tan(Number(node, "AngleY", 0) * degrees);
        return About(s, cx, cy);
    }
    if (name == "TransformGroup") {
        // The first child acts first.
        Affine all;
        // Each later child multiplies from the left, so it acts on the result of those before it.
        // A move by 10 followed by a scale of 2 takes x = 1 to 22; the other order would give 12.
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE)
                all = Multiply(TransformElement(child), all);
        return all;
    }
    Fault(node, "is no transform");
    return Affine();
}

// A transform given as an attribute (a matrix's numbers) or as the
// property element's transform.
Affine Reader::TransformOf(const wxXmlNode* node, const char* attribute, const std::string& property)
{
    // The attribute wins over the property element. With neither, or with an empty property
    // element, the result is the identity and no fault is recorded.
    if (Has(node, attribute))
        return MatrixValue(node, attribute);
    if (const wxXmlNode* holder = Property(node, property)) {
        if (const wxXmlNode* transform = FirstElement(holder))
            return TransformElement(transform);
    }
    return Affine();
}

// Accepts # with 3, 4, 6 or 8 hexadecimal digits, or a purely alphabetic word taken as a colour
// name. Other text is a fault and gives "none".
Colour Reader::ColourValue(const wxXmlNode* node, const std::string& text)
{
    Colour colour;
    auto hex = [](const std::string& digits) {
        for (char ch : digits)
            if (!std::isxdigit(static_cast<unsigned char>(ch)))
                return false;
        return true;
    };
    if (!text.empty() && text[0] == '#' && hex(text.substr(1))) {
        std::string digits = text.substr(1);
        // The short forms double each digit: "#8f80" becomes "88ff8800", which then goes through
        // the eight-digit case below.
        if (digits.size() == 3 || digits.size() == 4) {
            std::string wide;
            for (char ch : digits)
                wide += std::string(2, ch);
            digits = wide;
        }
        // WPF puts alpha first, where CSS puts it last. "88ff8800" gives an alpha of 136 / 255,
        // about 0.533, and leaves "ff8800" for the six-digit case, so this step must come before
        // that one.
        if (digits.size() == 8) {
            colour.alpha = std::stoi(digits.substr(0, 2), nullptr, 16) / 255.0;
            digits = digits.substr(2);
        }
        if (digits.size() == 6) {
            colour.rgb = "#" + digits;
            return colour;
        }
    } else if (!text.empty() && std::all_of(text.begin(), text.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); })) {
        // WPF writes names as "DarkRed"; SVG keywords are in lower case. The word is not looked up
        // in a list, so an unknown name passes through without a fault.
        std::string lower;
        for (char ch : text)
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        colour.rgb = lower;
        return colour;
    }
    Fault(node, "\"" + text + "\" is no colour");
    return colour;
}

// Adds the gradient to m_defs and returns the reference to use as a paint, or "none" for a brush
// of another kind. Stops carry the alpha, so callers add no opacity of their own.
std::string Reader::Gradient(const wxXmlNode* brush)
{
    const bool linear = brush->GetName() == "LinearGradientBrush";
    if (!linear && brush->GetName() != "RadialGradientBrush") {
        Fault(brush, "is no brush the reader knows");
        return "none";
    }
    const bool absolute = Word(brush, "MappingMode", {"RelativeToBoundingBox", "Absolute"},
                               "RelativeToBoundingBox") == "Absolute";
    const std::string spread = Word(brush, "SpreadMethod", {"Pad", "Reflect", "Repeat"}, "Pad");
    const std::string id = "b" + std::to_string(++m_ids);
    // A brush's Transform acts on the element's coordinates, which SVG can
    // say only for a gradient in user space; its RelativeTransform acts on
    // the box's fractions, as SVG's transform of a gradient in box units.
    Affine transform = absolute ? TransformOf(brush, "Transform", "Transform")
                                : TransformOf(brush, "RelativeTransform", "RelativeTransform");
    std::string svg;
    if (linear) {
        // WPF's default line runs from corner to corner, SVG's from left to right, so both ends
        // are written out even when the brush gives neither.
        std::vector<double> start{0, 0}, end{1, 1};
        Numbers(brush, "StartPoint", 2, start);
        Numbers(brush, "EndPoint", 2, end);
        svg = "<linearGradient id=\"" + id + "\" x1=\"" + Num(start[0]) + "\" y1=\"" + Num(start[1]) + "\" x2=\"" +
              Num(end[0]) + "\" y2=\"" + Num(end[1]) + "\"";
    } else {
        std::vector<double> centre{0.5, 0.5}, origin{0.5, 0.5};
        Numbers(brush, "Center", 2, centre);
        Numbers(brush, "GradientOrigin", 2, origin);
        const double rx = Number(brush, "RadiusX", 0.5), ry = Number(brush, "RadiusY", 0.5);
        // An ellipse is a circle scaled on one axis about the centre.
        if (rx > 0 && rx != ry) {
            Affine squeeze;
            // SVG has a single radius, so the circle keeps rx and is squeezed vertically to reach
            // ry. With rx 0.5 and ry 0.25 the factor is 0.5.
            squeeze.d = ry / rx;
            // The squeeze is the right-hand factor and so acts before the brush's own transform,
            // which must see the finished ellipse.
            transform = Multiply(transform, About(squeeze, centre[0], centre[1]));
            // The focus would be squeezed too, so it is stretched beforehand by the inverse. With
            // centre 0.5, rx 0.5 and ry 0.25, an origin at y = 0.375 is written as 0.25, and the
            // squeeze brings it back to 0.375.
            origin[1] = centre[1] + (origin[1] - centre[1]) * rx / ry;
        }
        svg = "<radialGradient id=\"" + id + "\" cx=\"" + Num(centre[0]) + "\" cy=\"" + Num(centre[1]) + "\" r=\"" +
              Num(rx) + "\" fx=\"" + Num(origin[0]) + "\" fy=\"" + Num(origin[1]) + "\"";
    }
    svg += std::string(" gradientUnits=\"") + (absolute ? "userSpaceOnUse" : "objectBoundingBox") +
           "\" spreadMethod=\"";
    // SVG uses the same three words in lower case: pad, reflect and repeat.
    for (char ch : spread)
        svg += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    svg += "\" gradientTransform=\"" + MatrixText(transform) + "\">";
    const double opacity = Number(brush, "Opacity", 1);
    const wxXmlNode* stops = Property(brush, "GradientStops");
    // Stops may sit inside the GradientStops property element or directly in the brush. In the
    // second case they can have other property elements as siblings, which the name test below
    // passes over.
    for (const wxXmlNode* stop = FirstElement(stops ? stops : brush); stop; stop = stop->GetNext()) {
        if (stop->GetType() != wxXML_ELEMENT_NODE || stop->GetName() != "GradientStop")
            continue;
        const Colour colour = ColourValue(stop, Text(stop, "Color"));
        // SVG gradients have no opacity of their own, so the brush's is multiplied into each stop:
        // an opacity of 0.5 and a stop alpha of 0.8 give 0.4.
        svg += "<stop offset=\"" + Num(Number(stop, "Offset", 0)) + "\" stop-color=\"" + colour.rgb +
               "\" stop-opacity=\"" + Num(colour.alpha * opacity) + "\"/>";
    }
    m_defs += svg + (linear ? "</linearGradient>" : "</radialGradient>");
    return "url(#" + id + ")";
}

// fill="..." fill-opacity="..." for a brush given as a colour attribute or
// as a property element; nothing when there is neither.
std::string Reader::Paint(const wxXmlNode* node, const char* attribute, const std::string& property,
                          const std::string& svgName)
{
    // A colour attribute takes precedence over a property element, and its alpha becomes a
    // separate opacity attribute.
    if (Has(node, attribute)) {
        const Colour colour = ColourValue(node, Text(node, attribute));
        return " " + svgName + "=\"" + colour.rgb + "\" " + svgName + "-opacity=\"" + Num(colour.alpha) + "\"";
    }
    if (const wxXmlNode* holder = Property(node, property)) {
        if (const wxXmlNode* brush = FirstElement(holder))
            return " " + svgName + "=\"" + Gradient(brush) + "\"";
        return " " + svgName + "=\"none\"";
    }
    // SVG fills with black when no fill is stated, so a missing brush has to be written as "none".
    // ShapeStroke also searches for this exact text.
    return " " + svgName + "=\"none\"";
}

// Defines the clip in m_defs and returns the attribute that refers to it. SVG applies the path in
// the coordinates of the element carrying the attribute, including that element's transform, so
// the clip moves with its group.
std::string Reader::Clip(const std::string& pathData, bool nonZero)
{
    const std::string id = "c" + std::to_string(++m_ids);
    m_defs += "<clipPath id=\"" + id + "\"><path d=\"" + Escaped(pathData) + "\" clip-rule=\"" +
              (nonZero ? "nonzero" : "evenodd") + "\"/></clipPath>";
    return " clip-path=\"url(#" + id + ")\"";
}

// Path markup: an optional fill rule first ("F0" even-odd, the default, or
// "F1" non-zero), then SVG's own commands.
std::string Markup(const std::string& text, bool& nonZero)
{
    // nonZero is always set here, whatever it held before. "F1 M0 0" gives true and " M0 0"; the
    // remaining blank is harmless in SVG path data.
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    nonZero = false;
    if (i + 1 < text.size() && text[i] == 'F' && (text[i + 1] == '0' || text[i + 1] == '1')) {
        nonZero = text[i + 1] == '1';
        return text.substr(i + 2);
    }
    return text.substr(i);
}

const std::set<std::string> kCaps = {"Flat", "Square", "Round", "Triangle"};
const std::set<std::string> kJoins = {"Miter", "Bevel", "Round"};

std::string SvgCap(const std::string& cap)
{
    // Flat is SVG's butt. Triangle has no counterpart in SVG and is drawn as butt too.
    return cap == "Round" ? "round" : cap == "Square" ? "square"
                                                      : "butt";
}

std::string SvgJoin(const std::string& join)
{
    return join == "Round" ? "round" : join == "Bevel" ? "bevel"
                                                       : "miter";
}

// Builds the stroke attributes and hands back the thickness that takes up room, which Element
// needs to inset rectangles and ellipses.
std::string Reader::ShapeStroke(const wxXmlNode* node, double& thickness)
{
    thickness = Number(node, "StrokeThickness", 1);
    std::string svg = Paint(node, "Stroke", "Stroke", "stroke");
    // Without a stroke brush the shape reserves no room for a line, so the thickness becomes 0.
    // This has to happen before the width and the dashes are written from it.
    if (svg.find("stroke=\"none\"") != std::string::npos)
        thickness = 0;
    svg += " stroke-width=\"" + Num(thickness) + "\"";
    std::vector<double> dashes;
    const std::string startCap = Word(node, "StrokeStartLineCap", kCaps, "Flat");
    // SVG has one cap for both ends, so the end cap is not used; it is read so that an unknown
    // word is still reported.
    Word(node, "StrokeEndLineCap", kCaps, "Flat");
    const std::string dashCap = Word(node, "StrokeDashCap", kCaps, "Flat");
    const bool dashed = Numbers(node, "StrokeDashArray", 0, dashes);
    // SVG uses a single linecap for line ends and dashes alike. The dash cap is chosen when there
    // is a dash pattern, the start cap otherwise.
    svg += " stroke-linecap=\"" + SvgCap(dashed ? dashCap : startCap) + "\"";
    svg += " stroke-linejoin=\"" + SvgJoin(Word(node, "StrokeLineJoin", kJoins, "Miter")) + "\"";
    svg += " stroke-miterlimit=\"" + Num(Number(node, "StrokeMiterLimit", 10)) + "\"";
    if (dashed) {
        svg += " stroke-dasharray=\"";
        // WPF measures dashes in multiples of the thickness, SVG in user units: a dash of 2 on a
        // line of thickness 3 becomes 6. The offset below is scaled likewise.
        for (size_t i = 0; i < dashes.size(); ++i)
            svg += (i ? " " : "") + Num(dashes[i] * thickness);
        svg += "\" stroke-dashoffset=\"" + Num(Number(node, "StrokeDashOffset", 0) * thickness) + "\"";
    }
    return svg;
}

// One element of a Canvas, placed in its parent's coordinates.
std::string Reader::Element(const wxXmlNode* node)
{
    const std::string name = Utf8(node->GetName());
    static const std::set<std::string> kElements = {"Canvas", "Path", "Rectangle", "Ellipse",
                                                    "Line", "Polyline", "Polygon"};
    if (name.find('.') != std::string::npos)
        return ""; // a property element, read with its owner
    if (!kElements.count(name)) {
        Fault(node, "is no element the reader knows");
        return "";
    }
    const double left = Number(node, "Canvas.Left", 0), top = Number(node, "Canvas.Top", 0);
    // Both must be given: they decide whether a relative origin can be resolved and whether a
    // Rectangle or Ellipse is drawn.
    const bool sized = Has(node, "Width") && Has(node, "Height");
    const double width = Number(node, "Width", 0), height = Number(node, "Height", 0);
    Affine placement = Translation(left, top);
    const bool transformed = Has(node, "RenderTransform") || Property(node, "RenderTransform");
    if (transformed) {
        std::vector<double> origin{0, 0};
        Numbers(node, "RenderTransformOrigin", 2, origin);
        if ((origin[0] != 0 || origin[1] != 0) && !sized)
            Fault(node, "turns about an origin relative to a size it does not give");
        // The origin is a fraction of the size: 0.5,0.5 on a 40 by 20 element turns about (20,
        // 10). The transform acts first, in the element's own coordinates, and the Canvas offset
        // moves the result.
        placement = Multiply(placement, About(TransformOf(node, "RenderTransform", "RenderTransform"),
                                              origin[0] * width, origin[1] * height));
    }
    // The tag stays open so that opacity and a clip can still be appended; each return path below
    // that uses it closes it.
    std::string group = "<g transform=\"" + MatrixText(placement) + "\"";
    if (Has(node, "Opacity"))
        group += " opacity=\"" + Num(Number(node, "Opacity", 1)) + "\"";

    if (name == "Canvas") {
        // A Canvas is a panel: it has no paint of its own.
        static const std::set<std::string> kPanelProperties = {
            "Width", "Height", "Canvas.Left", "Canvas.Top", "Opacity", "Clip", "RenderTransform",
            "RenderTransformOrigin", "Visibility", "xmlns", "xmlns:x", "x:Key"};
        // Any attribute outside the list is reported, so a Background, for example, does not
        // vanish unnoticed from the result.
        for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext())
            if (!kPanelProperties.count(Utf8(a->GetName())))
                Fault(node, Utf8(a->GetName()) + " is no property of a Canvas");
        if (Has(node, "Clip")) {
            bool nonZero = false;
            const std::string data = Markup(Text(node, "Clip"), nonZero);
            group += Clip(data, nonZero);
        }
        std::string content;
        // Property elements are passed on as well; Element returns an empty string for names with
        // a dot.
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE)
                content += Element(child);
        return group + ">" + content + "</g>";
    }

    double thickness = 1;
    // Must run before the shapes below, since the inset of a Rectangle or Ellipse depends on the
    // thickness it sets.
    const std::string stroke = ShapeStroke(node, thickness);
    const std::string fill = Paint(node, "Fill", "Fill", "fill");
    std::string shape;
    if (name == "Path") {
        bool nonZero = false;
        const std::string data = Markup(Text(node, "Data"), nonZero);
        shape = "<path d=\"" + Escaped(data) + "\" fill-rule=\"" + (nonZero ? "nonzero" : "evenodd") + "\"";
    } else if (name == "Line") {
        shape = "<line x1=\"" + Num(Number(node, "X1", 0)) + "\" y1=\"" + Num(Number(node, "Y1", 0)) +
                "\" x2=\"" + Num(Number(node, "X2", 0)) + "\" y2=\"" + Num(Number(node, "Y2", 0)) + "\"";
    } else if (name == "Polyline" || name == "Polygon") {
        std::vector<double> points;
        Numbers(node, "Points", 0, points);
        std::string list;
        // Takes the numbers in pairs; the bound leaves out a last number that has no partner.
        for (size_t i = 0; i + 1 < points.size(); i += 2)
            list += (i ? " " : "") + Num(points[i]) + "," + Num(points[i + 1]);
        const bool nonZero = Word(node, "FillRule", {"EvenOdd", "Nonzero"}, "EvenOdd") == "Nonzero";
        shape = "<" + std::string(name == "Polygon" ? "polygon" : "polyline") + " points=\"" + list +
                "\" fill-rule=\"" + (nonZero ? "nonzero" : "evenodd") + "\"";
    } else {
        // The stroke lies inside the box.
        if (!sized)
            return "";
        // SVG centres a stroke on the outline. A width of 10 with thickness 2 gives x = 1 and
        // width 8, so the line's outer edge falls on 0 and 10. If the stroke is wider than the
        // box, the size stops at 0.
        const double inset = thickness / 2;
        const double w = std::max(0.0, width - thickness), h = std::max(0.0, height - thickness);
        if (name == "Rectangle") {
            shape = "<rect x=\"" + Num(inset) + "\" y=\"" + Num(inset) + "\" width=\"" + Num(w) + "\" height=\"" +
                    Num(h) + "\" rx=\"" + Num(Number(node, "RadiusX", 0)) + "\" ry=\"" +
                    Num(Number(node, "RadiusY", 0)) + "\"";
        } else {
            shape = "<ellipse cx=\"" + Num(width / 2) + "\" cy=\"" + Num(height / 2) + "\" rx=\"" + Num(w / 2) +
                    "\" ry=\"" + Num(h / 2) + "\"";
        }
    }
    return group + ">" + shape + fill + stroke + "/></g>";
}

// Turns a geometry element into path data. nonZero is written only for GeometryGroup and
// PathGeometry, so callers set it to false first and the other kinds leave that value.
std::string Reader::GeometryData(const wxXmlNode* node, bool& nonZero)
{
    const std::string name = Utf8(node->GetName());
    std::vector<double> n;
    if (name == "GeometryGroup") {
        nonZero = Word(node, "FillRule", {"EvenOdd", "Nonzero"}, "EvenOdd") == "Nonzero";
        std::string data;
        bool ignored = false;
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE)
                data += GeometryData(child, ignored) + " ";
        return data;
    }
    if (name == "RectangleGeometry") {
        if (!Numbers(node, "Rect", 4, n))
            return "";
        // Corners are rounded only when both radii are above 0, each at
        // most half its side.
        const double rx = std::min(Number(node, "RadiusX", 0), n[2] / 2);
        const double ry = std::min(Number(node, "RadiusY", 0), n[3] / 2);
        if (!(rx > 0 && ry > 0))
            return "M" + Num(n[0]) + " " + Num(n[1]) + "H" + Num(n[0] + n[2]) + "V" + Num(n[1] + n[3]) + "H" +
                   Num(n[0]) + "Z";
        // Runs clockwise from the end of the top left corner, each arc sweeping the same way. A 10
        // by 6 rectangle at 0,0 with radii 2 starts "M2 0H8A2 2 0 0 1 10 2V4".
        const std::string arc = "A" + Num(rx) + " " + Num(ry) + " 0 0 1 ";
        const double x = n[0], y = n[1], r = n[0] + n[2], b = n[1] + n[3];
        return "M" + Num(x + rx) + " " + Num(y) + "H" + Num(r - rx) + arc + Num(r) + " " + Num(y + ry) + "V" +
               Num(b - ry) + arc + Num(r - rx) + " " + Num(b) + "H" + Num(x + rx) + arc + Num(x) + " " +
               Num(b - ry) + "V" + Num(y + ry) + arc + Num(x + rx) + " " + Num(y) + "Z";
    }
    if (name == "EllipseGeometry") {
        std::vector<double> centre{0, 0};
        Numbers(node, "Center", 2, centre);
        const double rx = Number(node, "RadiusX", 0), ry = Number(node, "RadiusY", 0);
        // Drawn as two halves, left to right and back, because SVG omits an arc whose start and
        // end coincide. The string r ends in a blank, so the end point can follow directly.
        const std::string r = "A" + Num(rx) + " " + Num(ry) + " 0 1 0 ";
        return "M" + Num(centre[0] - rx) + " " + Num(centre[1]) + r + Num(centre[0] + rx) + " " + Num(centre[1]) +
               r + Num(centre[0] - rx) + " " + Num(centre[1]) + "Z";
    }
    if (name == "LineGeometry") {
        std::vector<double> start{0, 0}, end{0, 0};
        Numbers(node, "StartPoint", 2, start);
        Numbers(node, "EndPoint", 2, end);
        return "M" + Num(start[0]) + " " + Num(start[1]) + "L" + Num(end[0]) + " " + Num(end[1]);
    }
    if (name == "PathGeometry") {
        nonZero = Word(node, "FillRule", {"EvenOdd", "Nonzero"}, "EvenOdd") == "Nonzero";
        if (Has(node, "Figures")) {
            bool markupNonZero = false;
            const std::string data = Markup(Text(node, "Figures"), markupNonZero);
            // Either source can ask for non-zero: the FillRule attribute or an F1 in front of the
            // markup.
            nonZero = nonZero || markupNonZero;
            return data;
        }
        std::string data;
        const wxXmlNode* figures = Property(node, "Figures");
        for (const wxXmlNode* figure = FirstElement(figures); figure; figure = figure->GetNext()) {
            if (figure->GetType() != wxXML_ELEMENT_NODE)
                continue;
            if (figure->GetName() != "PathFigure") {
                Fault(figure, "is no figure");
                continue;
            }
            std::vector<double> start{0, 0};
            Numbers(figure, "StartPoint", 2, start);
            data += "M" + Num(start[0]) + " " + Num(start[1]);
            const wxXmlNode* segments = Property(figure, "Segments");
            for (const wxXmlNode* segment = FirstElement(segments); segment; segment = segment->GetNext()) {
                if (segment->GetType() != wxXML_ELEMENT_NODE)
                    continue;
                // Stays empty for a segment of unknown kind, so after the fault nothing is added
                // and the figure goes on with its next segment.
                std::vector<double> points;
                if (segment->GetName() == "PolyLineSegment")
                    Numbers(segment, "Points", 0, points);
                else if (segment->GetName() == "LineSegment")
                    Numbers(segment, "Point", 2, points);
                else
                    Fault(segment, "is no segment the reader knows");
                for (size_t i = 0; i + 1 < points.size(); i += 2)
                    data += "L" + Num(points[i]) + " " + Num(points[i + 1]);
            }
            // Closing comes after all segments, as Z draws the line back to the figure's start and
            // joins the corner there.
            if (Word(figure, "IsClosed", {"True", "False"}, "False") == "True")
                data += "Z";
        }
        return data;
    }
    Fault(node, "is no geometry the reader knows");
    return "";
}

// The geometry form's counterpart to ShapeStroke. The thickness is kept even without a brush,
// because no size here depends on it.
std::string Reader::Pen(const wxXmlNode* pen)
{
    const double thickness = Number(pen, "Thickness", 1);
    std::string svg = Paint(pen, "Brush", "Brush", "stroke");
    svg += " stroke-width=\"" + Num(thickness) + "\"";
    const std::string startCap = Word(pen, "StartLineCap", kCaps, "Flat");
    Word(pen, "EndLineCap", kCaps, "Flat");
    // A WPF Pen defaults to square dash caps, unlike a shape, whose StrokeDashCap defaults to
    // Flat.
    const std::string dashCap = Word(pen, "DashCap", kCaps, "Square");
    svg += " stroke-linejoin=\"" + SvgJoin(Word(pen, "LineJoin", kJoins, "Miter")) + "\"";
    svg += " stroke-miterlimit=\"" + Num(Number(pen, "MiterLimit", 10)) + "\"";
    std::vector<double> dashes;
    const wxXmlNode* holder = Property(pen, "DashStyle");
    const wxXmlNode* style = FirstElement(holder);
    // A pen without a style, or with a style that gives no valid dashes, is drawn solid and takes
    // its start cap.
    if (style && Numbers(style, "Dashes", 0, dashes)) {
        svg += " stroke-linecap=\"" + SvgCap(dashCap) + "\" stroke-dasharray=\"";
        for (size_t i = 0; i < dashes.size(); ++i)
            svg += (i ? " " : "") + Num(dashes[i] * thickness);
        svg += "\" stroke-dashoffset=\"" + Num(Number(style, "Offset", 0) * thickness) + "\"";
    } else {
        svg += " stroke-linecap=\"" + SvgCap(startCap) + "\"";
    }
    return svg;
}

std::string Reader::Drawing(const wxXmlNode* node)
{
    const std::string name = Utf8(node->GetName());
    // Property elements such as DrawingGroup.Transform turn up among the children; the group
    // fetches them by name through Property, so they add no content here.
    if (name.find('.') != std::string::npos)
        return "";
    if (name == "DrawingGroup") {
        std::string group = "<g transform=\"" + MatrixText(TransformOf(node, "Transform", "Transform")) + "\"";
        if (Has(node, "Opacity"))
            group += " opacity=\"" + Num(Number(node, "Opacity", 1)) + "\"";
        if (const wxXmlNode* clip = FirstElement(Property(node, "ClipGeometry"))) {
            bool nonZero = false;
            const std::string data = GeometryData(clip, nonZero);
            group += Clip(data, nonZero);
        }
        std::string content;
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE)
                content += Drawing(child);
        return group + ">" + content + "</g>";
    }
    if (name != "GeometryDrawing") {
        Fault(node, "is no drawing the reader knows");
        return "";
    }
    bool nonZero = false;
    std::string data;
    // The geometry is either path markup in the attribute or an element inside the property. With
    // neither, the path data stays empty and nothing is drawn.
    if (Has(node, "Geometry"))
        data = Markup(Text(node, "Geometry"), nonZero);
    else if (const wxXmlNode* geometry = FirstElement(Property(node, "Geometry")))
        data = GeometryData(geometry, nonZero);
    std::string svg = "<path d=\"" + Escaped(data) + "\" fill-rule=\"" + (nonZero ? "nonzero" : "evenodd") + "\"" +
                      Paint(node, "Brush", "Brush", "fill");
    // Without a pen no stroke attributes are written, and SVG's default is no stroke.
    if (const wxXmlNode* pen = FirstElement(Property(node, "Pen")))
        svg += Pen(pen);
    return svg + "/>";
}

// The early returns give back the reading as it was constructed; svg and faults are filled in only
// at the end, after a completed walk.
SvgReading Reader::Read(const std::string& xaml)
{
    SvgReading reading;
    wxXmlDocument document;
    {
        // Keeps wxWidgets from logging parse errors for text that is not well-formed XML. The
        // inner block ends the silence as soon as loading is done.
        wxLogNull quiet;
        wxStringInputStream input(wxString::FromUTF8(xaml));
        if (!document.Load(input) || !document.GetRoot())
            return reading;
    }
    const wxXmlNode* root = document.GetRoot();
    double width = 0, height = 0;
    std::string content;
    if (root->GetName() == "Viewbox") {
        const wxXmlNode* canvas = FirstElement(root);
        if (!canvas || canvas->GetName() != "Canvas")
            return reading;
        width = Number(canvas, "Width", 0);
        height = Number(canvas, "Height", 0);
        content = Element(canvas);
    } else if (root->GetName() == "DrawingImage") {
        const wxXmlNode* drawing = FirstElement(Property(root, "Drawing"));
        if (!drawing)
            return reading;
        // The image's size: the transparent rectangle the writer puts first.
        const wxXmlNode* bounds = FirstElement(FirstElement(drawing));
        // Each nested call steps down to the first child element. A level that is missing gives
        // null, which passes through the chain to the check below.
        const wxXmlNode* rect = FirstElement(FirstElement(FirstElement(bounds)));
        std::vector<double> box;
        if (!rect || rect->GetName() != "RectangleGeometry" || !Numbers(rect, "Rect", 4, box))
            return reading;
        // Rect lists x, y, width and height, so the size is in the last two. The position is not
        // used; the viewBox starts at 0 0 in any case.
        width = box[2];
        height = box[3];
        content = Drawing(drawing);
    } else {
        return reading;
    }
    // Comes after Element or Drawing has returned, because those calls fill m_defs; written
    // earlier, the references in the content would point to definitions that are absent.
    reading.svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width) + "\" height=\"" + Num(height) +
                  "\" viewBox=\"0 0 " + Num(width) + " " + Num(height) + "\"><defs>" + m_defs + "</defs>" +
                  content + "</svg>";
    reading.faults = m_faults;
    return reading;
}

} // namespace

// Makes a new Reader for each call, so ids start from 1 again and neither definitions nor faults
// carry over from one document to the next.
SvgReading XamlToSvg(const std::string& xaml)
{
    return Reader().Read(xaml);
}

} // namespace xamlback
