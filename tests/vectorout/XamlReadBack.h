#pragma once

// Reads the XAML the program writes back as WPF would, for tests: a Canvas
// text (a "Viewbox" holding a sized "Canvas") or a geometry text (a
// "DrawingImage") becomes an SVG text that draws what WPF draws, so that a
// renderer can set it beside the drawing the XAML was made from. WPF's own
// rules are kept where they differ from SVG's: shapes fill nothing unless a
// Fill is given, path data and polygons fill even-odd unless they say
// otherwise, a Rectangle or Ellipse keeps its stroke inside its box, dashes
// are counted in stroke thicknesses, a render transform turns about the
// element's RenderTransformOrigin, and gradient brushes map to the shape's
// box unless their MappingMode is Absolute.

#include <string>
#include <vector>

namespace xamlback {

struct SvgReading {
    std::string svg;                 // empty when the text is neither form
    std::vector<std::string> faults; // what WPF would refuse, one line each
};

// Faults are attribute values WPF cannot read where it expects numbers (a
// "Matrix" holding SVG syntax, a point that is no pair of numbers), paint
// on a Canvas, which has none, and elements the reader does not know.
SvgReading XamlToSvg(const std::string& xaml);

} // namespace xamlback
