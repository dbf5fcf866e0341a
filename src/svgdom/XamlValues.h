// Values of the XAML Canvas writer that a WPF reader must accept as they
// are: brushes, names and transforms.
#pragma once

#include "svgdom/Geometry.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace svgdom {

// A solid colour brush: "#RRGGBB", or "#AARRGGBB" when not opaque; under
// minify lower-cased and shortened to "#rgb" or "#argb" where every pair
// repeats. The alpha (0..1) is limited to that range.
std::string xamlBrush(uint8_t r, uint8_t g, uint8_t b, float alpha, bool minify);

// Names given to x:Name within one fragment: each one valid (letters,
// digits and underscores, not starting with a digit) and unique.
class XamlNames {
public:
    // The id made a valid name: every other character becomes "_", a name
    // starting with a digit takes a leading "_", and a name already given
    // takes "_2", "_3"... Empty for an empty id.
    std::string give(std::string_view id);

private:
    std::set<std::string> m_given;
};

// A matrix transform: "a,b,c,d,e,f", each number at the precision.
std::string xamlMatrix(const Transform& t, int precision);

} // namespace svgdom
