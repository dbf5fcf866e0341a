/*
 * Converts colours between the picker's integer models and reads and writes hexadecimal text. The
 * conversions work on fractions and round only their results, so a round trip can shift a value
 * slightly. The text functions share isHtmlColor as their gate and SixDigits for the cleaned
 * digits.
 */
#include "ui/ColourConversions.h"

#include <algorithm>
#include <cmath>

namespace {

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

// Compares code points, so digits and letters of other scripts are refused.
bool IsHexDigit(wxUniChar c)
{
    const wxUint32 code = c.GetValue();
    return (code >= '0' && code <= '9') || (code >= 'a' && code <= 'f') || (code >= 'A' && code <= 'F');
}

// The digits of a text that passes isHtmlColor, doubled to six when three.
wxString SixDigits(wxString text)
{
    text.Trim(true).Trim(false);
    if (text.StartsWith("#"))
        text.Remove(0, 1);
    if (text.length() != 3)
        return text;
    wxString six;
    for (wxUniChar c : text)
        six << c << c;
    return six;
}

} // namespace

namespace detail {

// Picks the channels by sixth of the hue circle. Hue 30 at full saturation and brightness gives x
// 0.5, sector 0, W 255, T 128 and P 0, so the result is 255, 128, 0.
RGB HSVtoRGB(const HSV& hsv)
{
    const double s = hsv.sat / 100.0;
    const double v = hsv.val / 100.0;
    if (s == 0.0) {
        const int grey = Round(255 * v);
        return {grey, grey, grey};
    }
    // The hue in sixths of the circle; dividing by 60 keeps whole sectors exact.
    const double x = hsv.hue / 60.0;
    const double i = std::floor(x);
    const double f = x - i;
    const int P = Round(255 * v * (1 - s));
    const int Q = Round(255 * v * (1 - s * f));
    const int T = Round(255 * v * (1 - s * (1 - f)));
    const int W = Round(255 * v);
    // Hue 360 gives 6 and wraps to sector 0. A negative hue leaves a negative remainder: -60 gives
    // -1, which becomes 5.
    int sector = static_cast<int>(i) % 6;
    if (sector < 0)
        sector += 6;
    switch (sector) {
    case 0:
        return {W, T, P};
    case 1:
        return {Q, W, P};
    case 2:
        return {P, W, T};
    case 3:
        return {P, Q, W};
    case 4:
        return {T, P, W};
    default:
        return {W, P, Q};
    }
}

HSV RGBtoHSV(const RGB& rgb)
{
    const double r = rgb.red / 255.0;
    const double g = rgb.green / 255.0;
    const double b = rgb.blue / 255.0;
    const double mx = std::max({r, g, b});
    const double mn = std::min({r, g, b});
    const double d = mx - mn;
    double h = 0;
    if (d != 0) {
        // Exact comparison works because mx is a copy of one of the three values.
        if (mx == r)
            h = 60 * std::fmod((g - b) / d, 6.0);
        else if (mx == g)
            h = 60 * ((b - r) / d + 2);
        else
            h = 60 * ((r - g) / d + 4);
        // Reds that lean to blue come out negative: 255, 0, 128 gives about -30, which becomes
        // 330.
        if (h < 0)
            h += 360;
    }
    const double s = mx == 0 ? 0 : d / mx * 100;
    return {Round(h), Round(s), Round(mx * 100)};
}

CMYK RGBtoCMYK(const RGB& rgb)
{
    const double r = rgb.red / 255.0;
    const double g = rgb.green / 255.0;
    const double b = rgb.blue / 255.0;
    const double k = 1 - std::max({r, g, b});
    double c = 0, m = 0, y = 0;
    // Pure black has k = 1 and would divide by zero, so its other inks stay 0.
    if (k < 1) {
        c = (1 - r - k) / (1 - k) * 100;
        m = (1 - g - k) / (1 - k) * 100;
        y = (1 - b - k) / (1 - k) * 100;
    }
    return {Round(c), Round(m), Round(y), Round(100 * k)};
}

RGB CMYKtoRGB(const CMYK& cmyk)
{
    const double c = cmyk.cyan / 100.0;
    const double m = cmyk.magenta / 100.0;
    const double y = cmyk.yellow / 100.0;
    const double k = cmyk.black / 100.0;
    // The cap keeps a channel from going below 0 when an ink exceeds 100 percent.
    auto channel = [k](double ink) { return Round(255 * (1 - std::min(1.0, k + (1 - k) * ink))); };
    return {channel(c), channel(m), channel(y)};
}

double PositionOnSide(int position, int side)
{
    if (side <= 1)
        return 0.0;
    // Dividing by side - 1 makes the last pixel exactly 1: position 255 of 256.
    return static_cast<double>(position) / (side - 1);
}

} // namespace detail

bool isHtmlColor(wxString text)
{
    text.Trim(true).Trim(false);
    if (text.StartsWith("#"))
        text.Remove(0, 1);
    if (text.length() != 6 && text.length() != 3)
        return false;
    for (wxUniChar c : text)
        if (!IsHexDigit(c))
            return false;
    return true;
}

wxString VxNormalizeHtmlColor(const wxString& text)
{
    if (!isHtmlColor(text))
        return wxString();
    return SixDigits(text).Upper();
}

bool VxParseHtmlColor(const wxString& text, detail::RGB& rgb)
{
    if (!isHtmlColor(text))
        return false;
    unsigned long n = 0;
    if (!SixDigits(text).ToULong(&n, 16))
        return false;
    // Red is the top byte: "FF8800" gives 255, 136, 0.
    rgb = {static_cast<int>((n >> 16) & 255), static_cast<int>((n >> 8) & 255), static_cast<int>(n & 255)};
    return true;
}

wxString VxFormatHtmlColor(const detail::RGB& rgb)
{
    // Channels must lie in 0 to 255; 256 would print three digits.
    return wxString::Format("%02x%02x%02x", rgb.red, rgb.green, rgb.blue).Upper();
}
