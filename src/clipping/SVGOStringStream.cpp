#include "clipping/SVGOStringStream.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <locale>
#include <string_view>

namespace Inkscape {

SVGOStringStream::SVGOStringStream()
{
    imbue(std::locale::classic());
    setf(std::ios::showpoint);
    precision(4);
}

SVGOStringStream& SVGOStringStream::operator<<(double d)
{
    // Range check first: converting an out-of-range double to int is undefined.
    if (d >= -2147483648.0 && d < 2147483648.0) {
        const int32_t n = static_cast<int32_t>(d);
        if (static_cast<double>(n) == d) {
            static_cast<std::ostringstream&>(*this) << n;
            return *this;
        }
    }
    // The stream writes general notation as the C library's %g does in the
    // classic locale (with showpoint, %#g, whose zeros are stripped below);
    // to_chars writes the same digits without a locale, and without the
    // zeros, at no cost of a stream of its own.
    const std::ios::fmtflags kind = flags() & (std::ios::floatfield | std::ios::showpos | std::ios::uppercase);
    if (std::isfinite(d) && kind == std::ios::fmtflags() && precision() > 0 && precision() <= 17) {
        char text[64];
        const std::to_chars_result written = std::to_chars(text, text + sizeof(text), d, std::chars_format::general,
                                                           static_cast<int>(precision()));
        if (written.ec == std::errc()) {
            static_cast<std::ostringstream&>(*this) << std::string_view(text, static_cast<size_t>(written.ptr - text));
            return *this;
        }
    }
    std::ostringstream tmp;
    tmp.imbue(std::locale::classic());
    tmp.flags(flags());
    tmp.precision(precision());
    tmp << d;
    static_cast<std::ostringstream&>(*this) << strip_trailing_zeros(tmp.str());
    return *this;
}

SVGOStringStream& SVGOStringStream::operator<<(Geom::Point const& p)
{
    *this << p[Geom::X];
    static_cast<std::ostringstream&>(*this) << ',';
    *this << p[Geom::Y];
    return *this;
}

SVGIStringStream::SVGIStringStream()
{
    imbue(std::locale::classic());
    setf(std::ios::showpoint);
    precision(4);
}

SVGIStringStream::SVGIStringStream(std::string const& text) : std::istringstream(text)
{
    imbue(std::locale::classic());
    setf(std::ios::showpoint);
    precision(4);
}

} // namespace Inkscape

std::string strip_trailing_zeros(std::string s)
{
    const std::string::size_type point = s.find('.');
    if (point == std::string::npos)
        return s;
    std::string::size_type fractionEnd = s.find('e', point);
    if (fractionEnd == std::string::npos)
        fractionEnd = s.size();
    std::string::size_type last = fractionEnd - 1;
    while (last > point && s[last] == '0')
        --last;
    if (last == point)
        s.erase(point, fractionEnd - point);
    else
        s.erase(last + 1, fractionEnd - (last + 1));
    return s;
}
