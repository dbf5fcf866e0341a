// Pieces shared by the SVG writers: attribute and text output, the common
// attributes and the root's, and number rewriting that records a failed
// conversion instead of throwing.
#pragma once

#include "svgdom/Nodes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace svgdom {

class Element;

// Appends ` name="value"` (value escaped), or nothing for an empty value.
struct AttrOut
{
    std::string& out;
    void operator()(const char* name, std::string_view value) const;
};

// Appends the escaped text.
void emit_text(std::string& out, std::string_view text);

// The presentation and identity attributes every written element but stop
// carries, in their fixed order; the root (root set) writes its presentation
// attributes only, since its id and class have their own place. Under minify
// the link is written as "href" only (a minified root declares no xlink
// namespace), ids only on gradients, colours and plain numbers shortened, and
// class, xml:space and the font attributes other than font-size, which draw
// nothing once style sheets are folded in and text is bare, left out.
void AppendCommonAttributes(std::string& out, const Element& element, bool minify, int precision,
                            bool root = false);

// True when a list is given and holds the ordinal, which is not 0.
bool ordinalListed(const std::vector<uint32_t>* ordinals, uint32_t ordinal);

// One call of a writer: its flags and whether a number failed to convert.
struct NumberRewriter
{
    bool minify;
    int precision;
    bool failed = false;

    // floatToStringMinified of the text's leading number at the precision
    // (or at the one given); empty and failed when there is none.
    std::string rewrite(const std::string& text);
    std::string rewrite(const std::string& text, int decimals);
    // Under minify a non-empty text is rewritten; otherwise unchanged.
    std::string shorten(const std::string& text) { return minify && !text.empty() ? rewrite(text) : text; }
    // The attribute's text, "0" when absent, shortened.
    std::string numberRule(const SVGElement& e, PropertyID id)
    {
        return shorten(e.hasAttribute(id) ? e.getAttribute(id) : std::string("0"));
    }
    // minifyPathData under minify.
    std::string pathData(const std::string& d);
};

// The root's size, view box and the presentation attributes it passes down,
// as both SVG writers write them after their own namespaces and names:
// "width" and "height" (whole numbers under minify), "viewBox" (under minify
// made from the size when the root has none), then AppendCommonAttributes
// for the root.
void AppendRootAttributes(std::string& out, const SVGElement& root, NumberRewriter& numbers);

} // namespace svgdom
