// The view box of an svg element and its mapping into a viewport.
#pragma once

#include "svgdom/Geometry.h"

#include <string>

namespace svgdom {

// Four numbers with a positive width and height.
bool parseViewBox(const std::string& text, Rect& viewBox);

// The mapping of the view box into a viewport of w x h under a
// preserveAspectRatio text (default "xMidYMid meet").
Transform viewBoxTransform(const Rect& viewBox, const std::string& preserveAspectRatio, float w, float h);

} // namespace svgdom
