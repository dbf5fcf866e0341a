// The minified SVG writer's walk over a document; the older serializer
// writes an element's children through it.
#pragma once

#include "svgdom/StyleInForce.h"
#include "svgdom/WriterSupport.h"

#include <memory>

namespace svgdom {

class SvgWriter {
public:
    SvgWriter(bool minify, int precision) : m_numbers{minify, precision} {}

    // The element and its subtree; empty for none or an unselected shape.
    std::string element(const SVGElement* e, const std::vector<uint32_t>* ordinals);
    // A number failed to convert somewhere in the walk.
    bool failed() const { return m_numbers.failed; }
    NumberRewriter& numbers() { return m_numbers; }

private:
    void children(std::string& out, const SVGElement& e, const std::vector<uint32_t>* ordinals, bool withText);
    void svg(std::string& out, const SVGElement& e, const std::vector<uint32_t>* ordinals);
    StyleResolver& styles();
    // A coordinate by the number rule; under minify left out when 0.
    void position(std::string& out, const SVGElement& e, PropertyID id, const char* name);

    NumberRewriter m_numbers;
    std::unique_ptr<StyleResolver> m_styles;
};

} // namespace svgdom
