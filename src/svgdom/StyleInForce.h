// The paint and stroke in force at an element: what it inherits from its
// ancestors and sets itself, read by the program's own SVG parser's value
// and inheritance rules, so that the writers' output draws as the source does.
#pragma once

#include "svgdom/Nodes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct VXSVGparser;

namespace svgdom {

// A fill or stroke in force: a colour with its own alpha (from "rgba()" or
// "#rrggbbaa", or the "color" in force for currentColor), or a gradient by
// id; the fill or stroke opacity in force is kept apart.
struct PaintInForce {
    enum class Kind {
        None,
        Colour,
        Gradient,
    };
    Kind kind = Kind::None;
    uint8_t r = 0, g = 0, b = 0;
    float alpha = 1.0f;
    std::string gradientId;
    float opacity = 1.0f; // the fill or stroke opacity in force

    bool painted() const { return kind != Kind::None; }
};

struct StyleInForce {
    PaintInForce fill;
    PaintInForce stroke;
    float strokeWidth = 1.0f;
    enum class Cap {
        Butt,
        Round,
        Square,
    } cap = Cap::Butt;
    enum class Join {
        Miter,
        Round,
        Bevel,
    } join = Join::Miter;
    float miterLimit = 4.0f;
    bool evenOdd = false;
    std::vector<float> dashes; // empty: solid
    float dashOffset = 0.0f;
    // The element's own opacity and the product of it and its ancestors'.
    float ownOpacity = 1.0f;
    float opacity = 1.0f;
    // No display none on the way from the root, visibility not hidden.
    bool visible = true;
    // The "color" in force, which currentColor paints with (black by default).
    uint8_t colourR = 0, colourG = 0, colourB = 0;
    float colourAlpha = 1.0f;
    // A stop element's colour with its stop opacity (currentColor resolved).
    uint8_t stopR = 0, stopG = 0, stopB = 0;
    float stopAlpha = 1.0f;

    // Draws nothing at all: hidden, fully transparent, or neither filled nor
    // stroked (a stroke of width 0 draws nothing).
    bool drawsNothing() const;
};

// Resolves styles for the elements of one document; keeps the parser's
// working record between calls.
class StyleResolver {
public:
    StyleResolver();
    ~StyleResolver();
    StyleResolver(const StyleResolver&) = delete;
    StyleResolver& operator=(const StyleResolver&) = delete;

    // The style in force at the element, from the root down to it.
    StyleInForce resolve(const SVGElement& element);

private:
    VXSVGparser* m_parser;
};

} // namespace svgdom
