// The element classes the factory builds. Most differ only by kind; the
// shapes build their paths at layout.
#pragma once

#include "svgdom/Nodes.h"

namespace svgdom {

class SVGGElement final : public SVGElement {
public:
    explicit SVGGElement(Document* d) : SVGElement(d, ElementID::G) {}
};

class SVGSVGElement final : public SVGElement {
public:
    explicit SVGSVGElement(Document* d) : SVGElement(d, ElementID::Svg) {}
};

class SVGDefsElement final : public SVGElement {
public:
    explicit SVGDefsElement(Document* d) : SVGElement(d, ElementID::Defs) {}
};

class SVGUseElement final : public SVGElement {
public:
    explicit SVGUseElement(Document* d) : SVGElement(d, ElementID::Use) {}
};

class SVGSymbolElement final : public SVGElement {
public:
    explicit SVGSymbolElement(Document* d) : SVGElement(d, ElementID::Symbol) {}
};

class SVGClipPathElement final : public SVGElement {
public:
    explicit SVGClipPathElement(Document* d) : SVGElement(d, ElementID::ClipPath) {}
};

class SVGMaskElement final : public SVGElement {
public:
    explicit SVGMaskElement(Document* d) : SVGElement(d, ElementID::Mask) {}
};

class SVGMarkerElement final : public SVGElement {
public:
    explicit SVGMarkerElement(Document* d) : SVGElement(d, ElementID::Marker) {}
};

class SVGPatternElement final : public SVGElement {
public:
    explicit SVGPatternElement(Document* d) : SVGElement(d, ElementID::Pattern) {}
};

class SVGImageElement final : public SVGElement {
public:
    explicit SVGImageElement(Document* d) : SVGElement(d, ElementID::Image) {}
};

class SVGTextElement final : public SVGElement {
public:
    explicit SVGTextElement(Document* d) : SVGElement(d, ElementID::Text) {}
};

class SVGTSpanElement final : public SVGElement {
public:
    explicit SVGTSpanElement(Document* d) : SVGElement(d, ElementID::Tspan) {}
};

class SVGLinearGradientElement final : public SVGElement {
public:
    explicit SVGLinearGradientElement(Document* d) : SVGElement(d, ElementID::LinearGradient) {}
};

class SVGRadialGradientElement final : public SVGElement {
public:
    explicit SVGRadialGradientElement(Document* d) : SVGElement(d, ElementID::RadialGradient) {}
};

class SVGStopElement final : public SVGElement {
public:
    explicit SVGStopElement(Document* d) : SVGElement(d, ElementID::Stop) {}
};

class SVGStyleElement final : public SVGElement {
public:
    explicit SVGStyleElement(Document* d) : SVGElement(d, ElementID::Style) {}
};

class SVGPathElement final : public SVGElement {
public:
    explicit SVGPathElement(Document* d) : SVGElement(d, ElementID::Path) {}

protected:
    Rect updateShape(Path& path, const LayoutState& state) const override;
};

class SVGRectElement final : public SVGElement {
public:
    explicit SVGRectElement(Document* d) : SVGElement(d, ElementID::Rect) {}

protected:
    Rect updateShape(Path& path, const LayoutState& state) const override;
};

// Also the element of every circle: it accepts "r", used when neither "rx"
// nor "ry" gives a radius. "r" is read at every layout, so a changed "r"
// draws after the next one.
class SVGEllipseElement final : public SVGElement {
public:
    explicit SVGEllipseElement(Document* d) : SVGElement(d, ElementID::Ellipse) {}

protected:
    Rect updateShape(Path& path, const LayoutState& state) const override;
};

// A circle class of its own exists but the factory never builds it; it is
// of the ellipse kind too.
class SVGCircleElement final : public SVGElement {
public:
    explicit SVGCircleElement(Document* d) : SVGElement(d, ElementID::Ellipse) {}

protected:
    Rect updateShape(Path& path, const LayoutState& state) const override;
};

class SVGLineElement final : public SVGElement {
public:
    explicit SVGLineElement(Document* d) : SVGElement(d, ElementID::Line) {}

protected:
    Rect updateShape(Path& path, const LayoutState& state) const override;
};

// polygon and polyline.
class SVGPolyElement final : public SVGElement {
public:
    SVGPolyElement(Document* d, ElementID id) : SVGElement(d, id) {}

protected:
    Rect updateShape(Path& path, const LayoutState& state) const override;
};

} // namespace svgdom
