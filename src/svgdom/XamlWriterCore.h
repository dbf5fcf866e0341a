// The XAML Canvas writer's walk and the attributes it writes; private to
// the writer's source files.
#pragma once

#include "svgdom/StyleInForce.h"
#include "svgdom/WriterSupport.h"
#include "svgdom/XamlValues.h"

#include <string>
#include <string_view>
#include <vector>

namespace svgdom {

class Document;

// ` name="value"` with the value escaped; written even when empty.
void xamlPut(std::string& out, const char* name, std::string_view value);

class XamlWriter {
public:
    XamlWriter(const Document& document, bool minify, int precision)
        : m_document(document),
          m_numbers{minify, precision}
    {
    }
    bool failed() const { return m_numbers.failed; }

    std::string element(const SVGElement* e, const std::vector<uint32_t>* ordinals);
    // The element's own common attributes under their SVG names.
    std::string commonSvgNames(const SVGElement& e);

private:
    void recurseChildrenXaml(std::string& out, const SVGElement& e, const std::vector<uint32_t>* ordinals);
    std::string ratio(const std::string& text);
    float readFloat(const std::string& text);
    void container(std::string& out, const char* name, const std::string& attributes, const std::string& content);

    // x:Name, when ids are written: made a valid and unique XAML name.
    void name(std::string& out, const SVGElement& e);
    // The element's own Opacity and Visibility.
    void opacityAndVisibility(std::string& out, const SVGElement& e);
    void renderTransform(std::string& out, const Transform& t);
    // The Canvas of svg, g and symbol: no paint, which a Canvas cannot
    // carry; its shapes carry what they inherit.
    void canvasAttributes(std::string& out, const SVGElement& e, const Transform& t);
    // A shape's paint and stroke in force, then its Opacity, Visibility and
    // transform. fillRule: write FillRule as an attribute (Polygon, Polyline).
    void shapeAttributes(std::string& out, const SVGElement& e, const StyleInForce& s, bool fillable, bool fillRule,
                         const Transform& t);
    // "#AARRGGBB" of a colour, "{StaticResource id}" of a gradient that
    // exists; empty when nothing paints.
    std::string brush(const PaintInForce& p);
    // The colour of a gradient stop in a form WPF reads.
    std::string stopColour(const SVGElement& stop);

    const Document& m_document;
    NumberRewriter m_numbers;
    StyleResolver m_styles;
    XamlNames m_names;
};

} // namespace svgdom
