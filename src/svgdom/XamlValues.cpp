/*
 * Turns colours, ids and matrices into attribute text. Brushes and matrices depend on their
 * arguments alone, while a name also depends on the names the same object gave before, so the
 * order of calls matters there.
 */
#include "svgdom/XamlValues.h"

#include "svgdom/Minify.h"

#include <cmath>

namespace svgdom {

std::string xamlBrush(uint8_t r, uint8_t g, uint8_t b, float alpha, bool minify)
{
    // An alpha of 0.5 gives 127.5, which lround takes up to 128, so the text starts with "#80".
    const float a = std::min(std::max(alpha, 0.0f), 1.0f) * 255.0f;
    const unsigned bytes[4] = {static_cast<unsigned>(std::lround(a)), r, g, b};
    const char* digits = minify ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string out = "#";
    const bool opaque = bytes[0] == 255;
    for (int i = opaque ? 1 : 0; i < 4; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0xF];
    }
    if (!minify)
        return out;
    // The text is "#" and three or four pairs, so i + 1 stays in range. One unequal pair keeps the
    // long form.
    for (size_t i = 1; i < out.size(); i += 2)
        if (out[i] != out[i + 1])
            return out;
    std::string shortened = "#";
    for (size_t i = 1; i < out.size(); i += 2)
        shortened += out[i];
    return shortened;
}

std::string XamlNames::give(std::string_view id)
{
    if (id.empty())
        return std::string();
    std::string name;
    // Works on bytes, so a two-byte UTF-8 letter becomes "__".
    for (char c : id) {
        const bool valid = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        name += valid ? c : '_';
    }
    if (name[0] >= '0' && name[0] <= '9')
        name.insert(name.begin(), '_');
    std::string unique = name;
    // Different ids can meet here: "a b" and "a_b" both become "a_b", and the second is given
    // "a_b_2".
    for (int n = 2; m_given.count(unique); ++n)
        unique = name + "_" + std::to_string(n);
    m_given.insert(unique);
    return unique;
}

std::string xamlMatrix(const Transform& t, int precision)
{
    const float v[6] = {t.a, t.b, t.c, t.d, t.e, t.f};
    std::string out;
    for (int i = 0; i < 6; ++i) {
        if (i)
            out += ',';
        out += floatToStringMinified(v[i], precision);
    }
    return out;
}

} // namespace svgdom
