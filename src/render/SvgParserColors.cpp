// SVG colour values: everything style sheets write (see CssColours.h), and
// for other texts the older readings of "#" fields and "rgb()".
#include "render/CssColours.h"
#include "render/SvgParserInternal.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#define VXSVG_RGB(r, g, b) (static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16))

namespace {

constexpr uint32_t kGrey = VXSVG_RGB(128, 128, 128);

uint32_t limitChannel(unsigned int c)
{
    return c > 255 ? 255u : c;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One "n%" field of rgb(): white space, one optional "+", digits with an
// optional fraction, "%", white space and the delimiter.
bool parsePercentChannel(const char*& s, char delimiter, unsigned int& channel)
{
    while (*s && vxsvg__isspace(*s))
        ++s;
    if (*s == '+')
        ++s;
    if (!vxsvg__isdigit(*s))
        return false;
    const char* number = s;
    while (vxsvg__isdigit(*s))
        ++s;
    if (*s == '.') {
        ++s;
        if (!vxsvg__isdigit(*s))
            return false;
        while (vxsvg__isdigit(*s))
            ++s;
    }
    if (*s != '%')
        return false;
    ++s;
    while (*s && vxsvg__isspace(*s))
        ++s;
    if (*s != delimiter)
        return false;
    ++s;
    // Rounded half away from zero; the value is never negative here.
    const double v = std::floor(vxsvg__atof(number) * 2.55 + 0.5);
    channel = v > 255.0 ? 255u : static_cast<unsigned int>(v);
    return true;
}

} // namespace

namespace {

bool readColorHex(const char* str, uint32_t* color)
{
    unsigned int r = 0, g = 0, b = 0;
    bool sixDigits = true;
    for (int i = 1; i <= 6 && sixDigits; ++i)
        sixDigits = hexValue(str[i]) >= 0;
    if (sixDigits) {
        r = static_cast<unsigned int>(hexValue(str[1]) * 16 + hexValue(str[2]));
        g = static_cast<unsigned int>(hexValue(str[3]) * 16 + hexValue(str[4]));
        b = static_cast<unsigned int>(hexValue(str[5]) * 16 + hexValue(str[6]));
        *color = VXSVG_RGB(r, g, b);
        return true;
    }
    // Anything else follows the scanf reading of two-digit, then one-digit fields.
    if (std::sscanf(str, "#%2x%2x%2x", &r, &g, &b) == 3) {
        *color = VXSVG_RGB(limitChannel(r), limitChannel(g), limitChannel(b));
        return true;
    }
    if (std::sscanf(str, "#%1x%1x%1x", &r, &g, &b) == 3) {
        *color = VXSVG_RGB(limitChannel(r * 17), limitChannel(g * 17), limitChannel(b * 17));
        return true;
    }
    return false;
}

bool readColorRGB(const char* str, uint32_t* color)
{
    unsigned int r = 0, g = 0, b = 0;
    if (std::sscanf(str, "rgb(%u, %u, %u)", &r, &g, &b) != 3) {
        const char* s = str + 4;
        if (!parsePercentChannel(s, ',', r) || !parsePercentChannel(s, ',', g) || !parsePercentChannel(s, ')', b))
            return false;
    }
    *color = VXSVG_RGB(limitChannel(r), limitChannel(g), limitChannel(b));
    return true;
}

} // namespace

uint32_t vxsvg__parseColorHex(const char* str)
{
    uint32_t color = kGrey;
    readColorHex(str, &color);
    return color;
}

uint32_t vxsvg__parseColorRGB(const char* str)
{
    uint32_t color = kGrey;
    readColorRGB(str, &color);
    return color;
}

uint32_t vxsvg__parseColorName(const char* str)
{
    vxCssColour colour;
    if (vxCssColourKeyword(str, &colour))
        return VXSVG_RGB(colour.red, colour.green, colour.blue);
    return kGrey;
}

bool vxsvg__readColor(const char* str, uint32_t* color, float* alpha)
{
    // Only what style sheets read is a colour: "#12", "red foo" or an ICC
    // colour are not (the older readings of vxsvg__parseColor are not used).
    vxCssColour colour;
    if (!vxParseCssColour(str, &colour))
        return false;
    *alpha = colour.alpha;
    *color = VXSVG_RGB(colour.red, colour.green, colour.blue);
    return true;
}

uint32_t vxsvg__parseColorWithAlpha(const char* str, float* alpha)
{
    *alpha = 1.0f;
    uint32_t color = kGrey;
    if (vxsvg__readColor(str, &color, alpha))
        return color;
    while (*str == ' ')
        ++str;
    if (str[0] == '#')
        readColorHex(str, &color);
    else if (std::strncmp(str, "rgb(", 4) == 0)
        readColorRGB(str, &color);
    return color;
}

uint32_t vxsvg__parseColor(const char* str)
{
    float alpha = 1.0f;
    return vxsvg__parseColorWithAlpha(str, &alpha);
}
