#include "library/SvgNumberRescaling.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "library/SvgNumberFormat.h"

namespace {

// Path number tokens longer than this are converted from their first part.
constexpr size_t kMaxNumberToken = 63;

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

bool IsWhite(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsSeparator(wxUniChar c)
{
    return c == ',' || IsWhite(c);
}

// Reads the SVG numbers of a text in which commas and white space (in any
// mix) separate them; a sign or a second point starts the next number.
// Reading stops at the first character that cannot begin a number.
std::vector<double> ReadNumberList(const wxString& text)
{
    std::vector<double> numbers;
    const std::string ascii(text.utf8_str());
    const char* p = ascii.c_str();
    for (;;) {
        while (*p == ',' || *p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f'
               || *p == '\r')
            ++p;
        const size_t length = SvgNumberLength(p);
        if (length == 0)
            break;
        numbers.push_back(SvgStrtod(std::string(p, length).c_str(), nullptr));
        p += length;
    }
    return numbers;
}

} // namespace

wxString RescaleStringValue(wxString value, double scale)
{
    double number = 0;
    if (!SvgReadLeadingNumber(value, number))
        return "0";
    const double product = number * scale;
    // A value beyond the range of a double has no sensible length.
    if (!std::isfinite(product))
        return "0";
    return SvgFormatG(product);
}

wxString RescalePathData(wxString pathData, double scale)
{
    wxString result;
    bool previousWasNumber = false;
    // Arc commands: which of the seven arguments of a segment comes next.
    bool inArc = false;
    int arcArgument = 0;
    const size_t count = pathData.length();
    size_t i = 0;
    std::string token;
    for (;;) {
        while (i < count && IsSeparator(pathData[i]))
            ++i;
        if (i >= count)
            break;

        const wxUniChar first = pathData[i];
        const bool arcFlag = inArc && (arcArgument == 3 || arcArgument == 4);
        token.clear();
        if (arcFlag && scale < 1.0 && first == '1' && i + 2 < count && pathData[i + 1] == '0' &&
            pathData[i + 2] == ',') {
            // "10," at a flag: a flag written at ten times by an earlier
            // enlargement of the drawing; it reads back as 1.
            token = "1";
            i += 2;
        } else if (arcFlag && (first == '0' || first == '1')) {
            // An arc flag is one character: "011" after the rotation is both
            // flags and the start of the end point.
            token = static_cast<char>(first.GetValue());
            ++i;
        } else if (IsDigit(first) || first == '+' || first == '-' || first == '.') {
            // Number token: sign, digits, point and digits, exponent.
            auto take = [&](void) {
                if (token.size() < kMaxNumberToken)
                    token += static_cast<char>(pathData[i].GetValue());
                ++i;
            };
            if (pathData[i] == '+' || pathData[i] == '-')
                take();
            while (i < count && IsDigit(pathData[i]))
                take();
            if (i < count && pathData[i] == '.') {
                take();
                while (i < count && IsDigit(pathData[i]))
                    take();
            }
            if (i < count && (pathData[i] == 'e' || pathData[i] == 'E')) {
                take();
                if (i < count && (pathData[i] == '+' || pathData[i] == '-'))
                    take();
                while (i < count && IsDigit(pathData[i]))
                    take();
            }
        } else {
            ++i;
            // A lone "e" or "E" counts as a number token (of value 0).
            if (first == 'e' || first == 'E')
                token = static_cast<char>(first.GetValue());
        }

        if (!token.empty()) {
            // Of an arc segment only the radii and the end point are lengths;
            // the rotation is an angle and the flags must stay 0 or 1.
            const bool length = !inArc || arcArgument < 2 || arcArgument > 4;
            const double value = SvgStrtod(token.c_str(), nullptr) * (length ? scale : 1.0);
            if (previousWasNumber)
                result += ',';
            result += SvgFormatG(value);
            previousWasNumber = true;
            if (inArc)
                arcArgument = (arcArgument + 1) % 7;
        } else {
            result += first;
            previousWasNumber = false;
            inArc = first == 'A' || first == 'a';
            arcArgument = 0;
        }
    }
    return result;
}

wxString RescalePointsData(wxString points, double scale)
{
    const std::vector<double> numbers = ReadNumberList(points);
    wxString result;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        if (!result.empty())
            result += ' ';
        result += SvgFormatNumbers("%g,%g", numbers[i] * scale, numbers[i + 1] * scale);
    }
    return result;
}

wxString RescaleTransformData(wxString transform, double scale)
{
    wxString result;
    wxString rest = transform;
    for (;;) {
        rest.Trim(false).Trim(true);
        // Commas may separate the functions of a list as well as white space.
        while (!rest.empty() && (rest[0] == ',' || IsWhite(rest[0])))
            rest.erase(0, 1);
        const int open = rest.Find('(');
        const int close = rest.Find(')');
        if (open == wxNOT_FOUND || close == wxNOT_FOUND)
            break;
        if (close < open) {
            // A stray ")" in front of the next function: drop it and go on.
            rest = rest.Mid(static_cast<size_t>(close) + 1);
            continue;
        }
        wxString name = rest.Left(static_cast<size_t>(open));
        wxString arguments = rest.Mid(static_cast<size_t>(open) + 1,
                                      static_cast<size_t>(close - open - 1));
        rest = rest.Mid(static_cast<size_t>(close) + 1);
        name.Trim(false).Trim(true);
        arguments.Replace(",", " ");

        const std::vector<double> numbers = ReadNumberList(arguments);
        const size_t argumentCount = std::min<size_t>(numbers.size(), 6);

        const wxString lower = name.Lower();
        size_t own = 0;      // numbers the function takes
        size_t firstLength = 0; // first argument that is a length
        wxString written = lower;
        if (lower == "matrix") {
            own = 6;
            firstLength = 4;
        } else if (lower == "rotate") {
            own = 3;
            firstLength = 1;
        } else if (lower == "translate" || lower == "scale") {
            own = 2;
        } else if (lower == "skewx") {
            own = 1;
            written = "skewX";
        } else if (lower == "skewy") {
            own = 1;
            written = "skewY";
        }

        double slots[6] = {0, 0, 0, 0, 0, 0};
        for (size_t k = 0; k < own && k < argumentCount; ++k)
            slots[k] = numbers[k];
        for (size_t k = firstLength; k < argumentCount; ++k)
            slots[k] *= scale;

        if (!result.empty())
            result += ' ';
        result += written;
        result += '(';
        for (size_t k = 0; k < argumentCount; ++k) {
            if (k > 0)
                result += ' ';
            result += SvgFormatG(slots[k]);
        }
        result += ')';
    }
    return result;
}
