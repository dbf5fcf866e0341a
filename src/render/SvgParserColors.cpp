// SVG colour values: "#rgb", "#rrggbb", "rgb()" in integers or percentages and
// the colour keywords of SVG 1.1.
#include "render/SvgParserInternal.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#define VXSVG_RGB(r, g, b) (static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16))

namespace {

constexpr uint32_t kGrey = VXSVG_RGB(128, 128, 128);

struct ColorKeyword
{
    const char* name;
    uint32_t color;
};

// The commonest names first, then alphabetical.
const ColorKeyword kColorKeywords[] = {
    {"red", VXSVG_RGB(255, 0, 0)},
    {"green", VXSVG_RGB(0, 128, 0)},
    {"blue", VXSVG_RGB(0, 0, 255)},
    {"yellow", VXSVG_RGB(255, 255, 0)},
    {"cyan", VXSVG_RGB(0, 255, 255)},
    {"magenta", VXSVG_RGB(255, 0, 255)},
    {"black", VXSVG_RGB(0, 0, 0)},
    {"grey", VXSVG_RGB(128, 128, 128)},
    {"gray", VXSVG_RGB(128, 128, 128)},
    {"white", VXSVG_RGB(255, 255, 255)},
    {"aliceblue", VXSVG_RGB(240, 248, 255)},
    {"antiquewhite", VXSVG_RGB(250, 235, 215)},
    {"aqua", VXSVG_RGB(0, 255, 255)},
    {"aquamarine", VXSVG_RGB(127, 255, 212)},
    {"azure", VXSVG_RGB(240, 255, 255)},
    {"beige", VXSVG_RGB(245, 245, 220)},
    {"bisque", VXSVG_RGB(255, 228, 196)},
    {"blanchedalmond", VXSVG_RGB(255, 235, 205)},
    {"blueviolet", VXSVG_RGB(138, 43, 226)},
    {"brown", VXSVG_RGB(165, 42, 42)},
    {"burlywood", VXSVG_RGB(222, 184, 135)},
    {"cadetblue", VXSVG_RGB(95, 158, 160)},
    {"chartreuse", VXSVG_RGB(127, 255, 0)},
    {"chocolate", VXSVG_RGB(210, 105, 30)},
    {"coral", VXSVG_RGB(255, 127, 80)},
    {"cornflowerblue", VXSVG_RGB(100, 149, 237)},
    {"cornsilk", VXSVG_RGB(255, 248, 220)},
    {"crimson", VXSVG_RGB(220, 20, 60)},
    {"darkblue", VXSVG_RGB(0, 0, 139)},
    {"darkcyan", VXSVG_RGB(0, 139, 139)},
    {"darkgoldenrod", VXSVG_RGB(184, 134, 11)},
    {"darkgray", VXSVG_RGB(169, 169, 169)},
    {"darkgreen", VXSVG_RGB(0, 100, 0)},
    {"darkgrey", VXSVG_RGB(169, 169, 169)},
    {"darkkhaki", VXSVG_RGB(189, 183, 107)},
    {"darkmagenta", VXSVG_RGB(139, 0, 139)},
    {"darkolivegreen", VXSVG_RGB(85, 107, 47)},
    {"darkorange", VXSVG_RGB(255, 140, 0)},
    {"darkorchid", VXSVG_RGB(153, 50, 204)},
    {"darkred", VXSVG_RGB(139, 0, 0)},
    {"darksalmon", VXSVG_RGB(233, 150, 122)},
    {"darkseagreen", VXSVG_RGB(143, 188, 143)},
    {"darkslateblue", VXSVG_RGB(72, 61, 139)},
    {"darkslategray", VXSVG_RGB(47, 79, 79)},
    {"darkslategrey", VXSVG_RGB(47, 79, 79)},
    {"darkturquoise", VXSVG_RGB(0, 206, 209)},
    {"darkviolet", VXSVG_RGB(148, 0, 211)},
    {"deeppink", VXSVG_RGB(255, 20, 147)},
    {"deepskyblue", VXSVG_RGB(0, 191, 255)},
    {"dimgray", VXSVG_RGB(105, 105, 105)},
    {"dimgrey", VXSVG_RGB(105, 105, 105)},
    {"dodgerblue", VXSVG_RGB(30, 144, 255)},
    {"firebrick", VXSVG_RGB(178, 34, 34)},
    {"floralwhite", VXSVG_RGB(255, 250, 240)},
    {"forestgreen", VXSVG_RGB(34, 139, 34)},
    {"fuchsia", VXSVG_RGB(255, 0, 255)},
    {"gainsboro", VXSVG_RGB(220, 220, 220)},
    {"ghostwhite", VXSVG_RGB(248, 248, 255)},
    {"gold", VXSVG_RGB(255, 215, 0)},
    {"goldenrod", VXSVG_RGB(218, 165, 32)},
    {"greenyellow", VXSVG_RGB(173, 255, 47)},
    {"honeydew", VXSVG_RGB(240, 255, 240)},
    {"hotpink", VXSVG_RGB(255, 105, 180)},
    {"indianred", VXSVG_RGB(205, 92, 92)},
    {"indigo", VXSVG_RGB(75, 0, 130)},
    {"ivory", VXSVG_RGB(255, 255, 240)},
    {"khaki", VXSVG_RGB(240, 230, 140)},
    {"lavender", VXSVG_RGB(230, 230, 250)},
    {"lavenderblush", VXSVG_RGB(255, 240, 245)},
    {"lawngreen", VXSVG_RGB(124, 252, 0)},
    {"lemonchiffon", VXSVG_RGB(255, 250, 205)},
    {"lightblue", VXSVG_RGB(173, 216, 230)},
    {"lightcoral", VXSVG_RGB(240, 128, 128)},
    {"lightcyan", VXSVG_RGB(224, 255, 255)},
    {"lightgoldenrodyellow", VXSVG_RGB(250, 250, 210)},
    {"lightgray", VXSVG_RGB(211, 211, 211)},
    {"lightgreen", VXSVG_RGB(144, 238, 144)},
    {"lightgrey", VXSVG_RGB(211, 211, 211)},
    {"lightpink", VXSVG_RGB(255, 182, 193)},
    {"lightsalmon", VXSVG_RGB(255, 160, 122)},
    {"lightseagreen", VXSVG_RGB(32, 178, 170)},
    {"lightskyblue", VXSVG_RGB(135, 206, 250)},
    {"lightslategray", VXSVG_RGB(119, 136, 153)},
    {"lightslategrey", VXSVG_RGB(119, 136, 153)},
    {"lightsteelblue", VXSVG_RGB(176, 196, 222)},
    {"lightyellow", VXSVG_RGB(255, 255, 224)},
    {"lime", VXSVG_RGB(0, 255, 0)},
    {"limegreen", VXSVG_RGB(50, 205, 50)},
    {"linen", VXSVG_RGB(250, 240, 230)},
    {"maroon", VXSVG_RGB(128, 0, 0)},
    {"mediumaquamarine", VXSVG_RGB(102, 205, 170)},
    {"mediumblue", VXSVG_RGB(0, 0, 205)},
    {"mediumorchid", VXSVG_RGB(186, 85, 211)},
    {"mediumpurple", VXSVG_RGB(147, 112, 219)},
    {"mediumseagreen", VXSVG_RGB(60, 179, 113)},
    {"mediumslateblue", VXSVG_RGB(123, 104, 238)},
    {"mediumspringgreen", VXSVG_RGB(0, 250, 154)},
    {"mediumturquoise", VXSVG_RGB(72, 209, 204)},
    {"mediumvioletred", VXSVG_RGB(199, 21, 133)},
    {"midnightblue", VXSVG_RGB(25, 25, 112)},
    {"mintcream", VXSVG_RGB(245, 255, 250)},
    {"mistyrose", VXSVG_RGB(255, 228, 225)},
    {"moccasin", VXSVG_RGB(255, 228, 181)},
    {"navajowhite", VXSVG_RGB(255, 222, 173)},
    {"navy", VXSVG_RGB(0, 0, 128)},
    {"oldlace", VXSVG_RGB(253, 245, 230)},
    {"olive", VXSVG_RGB(128, 128, 0)},
    {"olivedrab", VXSVG_RGB(107, 142, 35)},
    {"orange", VXSVG_RGB(255, 165, 0)},
    {"orangered", VXSVG_RGB(255, 69, 0)},
    {"orchid", VXSVG_RGB(218, 112, 214)},
    {"palegoldenrod", VXSVG_RGB(238, 232, 170)},
    {"palegreen", VXSVG_RGB(152, 251, 152)},
    {"paleturquoise", VXSVG_RGB(175, 238, 238)},
    {"palevioletred", VXSVG_RGB(219, 112, 147)},
    {"papayawhip", VXSVG_RGB(255, 239, 213)},
    {"peachpuff", VXSVG_RGB(255, 218, 185)},
    {"peru", VXSVG_RGB(205, 133, 63)},
    {"pink", VXSVG_RGB(255, 192, 203)},
    {"plum", VXSVG_RGB(221, 160, 221)},
    {"powderblue", VXSVG_RGB(176, 224, 230)},
    {"purple", VXSVG_RGB(128, 0, 128)},
    {"rosybrown", VXSVG_RGB(188, 143, 143)},
    {"royalblue", VXSVG_RGB(65, 105, 225)},
    {"saddlebrown", VXSVG_RGB(139, 69, 19)},
    {"salmon", VXSVG_RGB(250, 128, 114)},
    {"sandybrown", VXSVG_RGB(244, 164, 96)},
    {"seagreen", VXSVG_RGB(46, 139, 87)},
    {"seashell", VXSVG_RGB(255, 245, 238)},
    {"sienna", VXSVG_RGB(160, 82, 45)},
    {"silver", VXSVG_RGB(192, 192, 192)},
    {"skyblue", VXSVG_RGB(135, 206, 235)},
    {"slateblue", VXSVG_RGB(106, 90, 205)},
    {"slategray", VXSVG_RGB(112, 128, 144)},
    {"slategrey", VXSVG_RGB(112, 128, 144)},
    {"snow", VXSVG_RGB(255, 250, 250)},
    {"springgreen", VXSVG_RGB(0, 255, 127)},
    {"steelblue", VXSVG_RGB(70, 130, 180)},
    {"tan", VXSVG_RGB(210, 180, 140)},
    {"teal", VXSVG_RGB(0, 128, 128)},
    {"thistle", VXSVG_RGB(216, 191, 216)},
    {"tomato", VXSVG_RGB(255, 99, 71)},
    {"turquoise", VXSVG_RGB(64, 224, 208)},
    {"violet", VXSVG_RGB(238, 130, 238)},
    {"wheat", VXSVG_RGB(245, 222, 179)},
    {"whitesmoke", VXSVG_RGB(245, 245, 245)},
    {"yellowgreen", VXSVG_RGB(154, 205, 50)},
};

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

uint32_t vxsvg__parseColorHex(const char* str)
{
    unsigned int r = 0, g = 0, b = 0;
    bool sixDigits = true;
    for (int i = 1; i <= 6 && sixDigits; ++i)
        sixDigits = hexValue(str[i]) >= 0;
    if (sixDigits) {
        r = static_cast<unsigned int>(hexValue(str[1]) * 16 + hexValue(str[2]));
        g = static_cast<unsigned int>(hexValue(str[3]) * 16 + hexValue(str[4]));
        b = static_cast<unsigned int>(hexValue(str[5]) * 16 + hexValue(str[6]));
        return VXSVG_RGB(r, g, b);
    }
    // Anything else follows the scanf reading of two-digit, then one-digit fields.
    if (std::sscanf(str, "#%2x%2x%2x", &r, &g, &b) == 3)
        return VXSVG_RGB(limitChannel(r), limitChannel(g), limitChannel(b));
    if (std::sscanf(str, "#%1x%1x%1x", &r, &g, &b) == 3)
        return VXSVG_RGB(limitChannel(r * 17), limitChannel(g * 17), limitChannel(b * 17));
    return kGrey;
}

uint32_t vxsvg__parseColorRGB(const char* str)
{
    unsigned int r = 0, g = 0, b = 0;
    if (std::sscanf(str, "rgb(%u, %u, %u)", &r, &g, &b) != 3) {
        const char* s = str + 4;
        if (!parsePercentChannel(s, ',', r) || !parsePercentChannel(s, ',', g) || !parsePercentChannel(s, ')', b))
            return kGrey;
    }
    return VXSVG_RGB(limitChannel(r), limitChannel(g), limitChannel(b));
}

uint32_t vxsvg__parseColorName(const char* str)
{
    for (const ColorKeyword& keyword : kColorKeywords) {
        if (keyword.name[0] == str[0] && std::strcmp(keyword.name, str) == 0)
            return keyword.color;
    }
    return kGrey;
}

uint32_t vxsvg__parseColor(const char* str)
{
    while (*str == ' ')
        ++str;
    if (str[0] == '#')
        return vxsvg__parseColorHex(str);
    if (std::strncmp(str, "rgb(", 4) == 0)
        return vxsvg__parseColorRGB(str);
    return vxsvg__parseColorName(str);
}
