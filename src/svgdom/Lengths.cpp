/*
 * Turns the text of SVG attributes into numbers and lengths, and lengths into user units.
 * parseLength and parseNumberList read their numbers through the same helper, which leaves the
 * conversion to the renderer's own scanner. A parsed length keeps its number and unit apart, since
 * a percentage means nothing until resolveLength is given a viewport and a direction.
 */
#include "svgdom/Lengths.h"

#include "render/SvgParserInternal.h"

#include <cmath>
#include <cstring>

namespace svgdom {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// One number at s (render's number scanner); false when no digit is there.
const char* scanNumber(const char* s, float& value)
{
    // The sign is stepped over only for this test; the scanner gets s with its sign. "-.5" passes,
    // while "+" and "." hold no digit and are refused.
    const char* m = (*s == '+' || *s == '-') ? s + 1 : s;
    const bool digit = (*m >= '0' && *m <= '9') || (*m == '.' && m[1] >= '0' && m[1] <= '9');
    if (!digit)
        return nullptr;
    char buf[VXSVG_ITEM_SIZE];
    const char* end = vxsvg__parseNumber(s, buf, VXSVG_ITEM_SIZE);
    value = static_cast<float>(vxsvg__atof(buf));
    return end;
}

} // namespace

bool parseLength(const std::string& text, Length& length, bool allowNegative)
{
    const char* s = text.c_str();
    while (isSpace(*s))
        ++s;
    float v = 0.0f;
    const char* end = scanNumber(s, v);
    if (!end || !std::isfinite(v))
        return false;
    const char* u = end;
    const char* ue = u;
    while (*ue && !isSpace(*ue))
        ++ue;
    // Only white space may follow the unit. "10px " passes, but in "10 px" the unit ends up empty
    // and the p is refused here.
    for (const char* p = ue; *p; ++p)
        if (!isSpace(*p))
            return false;
    const std::string unit(u, ue);
    LengthUnit lu;
    if (unit.empty())
        lu = LengthUnit::None;
    else if (unit == "px")
        lu = LengthUnit::Px;
    else if (unit == "pt")
        lu = LengthUnit::Pt;
    else if (unit == "pc")
        lu = LengthUnit::Pc;
    else if (unit == "mm")
        lu = LengthUnit::Mm;
    else if (unit == "cm")
        lu = LengthUnit::Cm;
    else if (unit == "in")
        lu = LengthUnit::In;
    else if (unit == "em")
        lu = LengthUnit::Em;
    else if (unit == "ex")
        lu = LengthUnit::Ex;
    else if (unit == "%")
        lu = LengthUnit::Percent;
    else
        return false;
    if (!allowNegative && v < 0.0f)
        return false;
    // Written only after the last check, so a refused text leaves the caller's length as it was.
    length.value = v;
    length.unit = lu;
    return true;
}

float resolveLength(const Length& length, LengthDirection direction, float viewportWidth, float viewportHeight)
{
    const float v = length.value;
    switch (length.unit) {
    case LengthUnit::None:
    case LengthUnit::Px: return v;
    case LengthUnit::Pt: return v * 96.0f / 72.0f;
    case LengthUnit::Pc: return v * 16.0f;
    case LengthUnit::Mm: return v * 96.0f / 25.4f;
    case LengthUnit::Cm: return v * 96.0f / 2.54f;
    case LengthUnit::In: return v * 96.0f;
    case LengthUnit::Em: return v * 16.0f;
    case LengthUnit::Ex: return v * 8.0f;
    case LengthUnit::Percent:
        switch (direction) {
        case LengthDirection::Horizontal: return v * viewportWidth / 100.0f;
        case LengthDirection::Vertical: return v * viewportHeight / 100.0f;
        case LengthDirection::Diagonal: {
            // At 300 by 400 the diagonal is 500, divided by the root of 2 about 353.6, so 10%
            // gives about 35.4. A square viewport gives its side.
            const float d = std::sqrt(viewportWidth * viewportWidth + viewportHeight * viewportHeight) /
                            std::sqrt(2.0f);
            return v * d / 100.0f;
        }
        }
    }
    return v;
}

void parseNumberList(const std::string& text, std::vector<float>& numbers)
{
    const char* s = text.c_str();
    while (true) {
        while (isSpace(*s) || *s == ',')
            ++s;
        if (!*s)
            return;
        float v = 0.0f;
        const char* end = scanNumber(s, v);
        if (!end)
            return;
        // Appended without clearing, so earlier entries of the vector stay.
        numbers.push_back(v);
        s = end;
    }
}

} // namespace svgdom
