// Number streams for SVG path data: classic locale, four significant digits,
// integral values written without a decimal point.
#pragma once

#include <sstream>
#include <string>

#include <2geom/point.h>

namespace Inkscape {

class SVGOStringStream : public std::ostringstream {
public:
    SVGOStringStream();

    // Integral values within the 32-bit range are written as integers,
    // everything else in general notation with trailing zeros removed.
    SVGOStringStream& operator<<(double d);
    SVGOStringStream& operator<<(float f) { return *this << static_cast<double>(f); }
    SVGOStringStream& operator<<(Geom::Point const& p);

    // Every other insertion is the standard stream's.
    template <typename T>
    SVGOStringStream& operator<<(T const& value)
    {
        static_cast<std::ostringstream&>(*this) << value;
        return *this;
    }
};

class SVGIStringStream : public std::istringstream {
public:
    SVGIStringStream();
    explicit SVGIStringStream(std::string const& text);
};

} // namespace Inkscape

// Removes the zeros that end the fraction of a number text (and the point
// when nothing is left of the fraction); an exponent stays.
std::string strip_trailing_zeros(std::string s);
