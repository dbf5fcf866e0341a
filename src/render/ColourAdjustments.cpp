/*
 * Adjusts the colours or the alpha of an image in place. Levels, black level, brightness and
 * contrast each work out a 256-entry table and apply it to the three colour channels alike;
 * transparency does the same for alpha. Inverting depends on all three channels of a pixel, so it
 * goes through HSL and back instead. The images share pixels by reference count, so each path
 * calls UnShare before writing, or other holders would change too.
 */
#include "render/ColourAdjustments.h"

#include <wx/log.h>

#include <algorithm>
#include <cmath>

namespace {

unsigned char ClampToByte(int v)
{
    return static_cast<unsigned char>(std::clamp(v, 0, 255));
}

// Truncates toward zero and clamps, in double, so that out-of-range (even
// infinite) intermediate values of extreme arguments stay defined.
unsigned char TruncClampToByte(double v)
{
    // Written as a negation so that a NaN also gives 0 and never reaches the cast.
    if (!(v > 0.0))
        return 0;
    if (v >= 255.0)
        return 255;
    return static_cast<unsigned char>(static_cast<int>(v));
}

} // namespace

// Alpha is left alone, and an invalid image is passed over without an error.
void ApplyColourTable(wxImage& image, const unsigned char table[256])
{
    if (!image.IsOk())
        return;
    image.UnShare();
    unsigned char* rgb = image.GetData();
    const size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight() * 3;
    for (size_t i = 0; i < count; ++i)
        rgb[i] = table[rgb[i]];
}

// Stretches the range from low to high over 0 to 255. With 50 and 200, the value 125 gives 75 *
// 255 / 150 = 127.5, rounded to 128. A low above high reverses the ramp: 255 and 0 give a
// negative.
bool ChangeImageColorLevels(wxImage& image, int low, int high)
{
    low = std::clamp(low, 0, 255);
    high = std::clamp(high, 0, 255);
    unsigned char table[256];
    for (int c = 0; c < 256; ++c) {
        // Equal limits would divide by zero, so they become a threshold: values up to low turn
        // black, the rest white.
        if (high == low) {
            table[c] = c <= low ? 0 : 255;
        } else {
            const double v = static_cast<double>(c - low) * 255.0 / static_cast<double>(high - low);
            const double rounded = std::trunc(v > 0 ? v + 0.5 : v - 0.5);
            table[c] = TruncClampToByte(rounded);
        }
    }
    ApplyColourTable(image, table);
    return true;
}

// Moves each value towards 255 by the given share: at 50 percent, 0 becomes 127 and 255 stays.
bool IncreaseImageBlackLevel(wxImage& image, int percent)
{
    const double p = percent / 100.0;
    unsigned char table[256];
    for (int v = 0; v < 256; ++v)
        table[v] = TruncClampToByte(v * (1.0 - p) + p * 255.0);
    ApplyColourTable(image, table);
    return true;
}

bool ChangeImageBrightness(wxImage& image, int amount)
{
    // Raising is gentler than lowering: 100 adds two thirds of a value (90 becomes 150), while
    // -100 takes it all away. Black stays black, as the change is proportional.
    const int divisor = amount > 0 ? 150 : 100;
    unsigned char table[256];
    for (int v = 0; v < 256; ++v)
        table[v] = ClampToByte(v + amount * v / divisor);
    ApplyColourTable(image, table);
    return true;
}

// Bends the values along a power curve mirrored about the middle. An amount of 50 gives the
// exponent 2 and turns 64 into 32; a negative one flattens the curve, until at -100 all values
// become 127.
bool ChangeImageContrast(wxImage& image, int amount)
{
    const double p = amount / 100.0;
    double k;
    if (p < 0)
        k = 1.0 + p;
    else if (amount == 100)
        k = 127.0;
    else
        k = 1.0 / (1.0 - p);
    unsigned char table[256];
    for (int v = 0; v < 256; ++v) {
        const double x = v / 255.0;
        // The upper half is folded onto the lower one, so one formula serves both, and is mirrored
        // back below.
        const double t = std::max(0.0, x > 0.5 ? 1.0 - x : x);
        const double y = 0.5 * std::pow(2.0 * t, k);
        const double out = x > 0.5 ? 1.0 - y : y;
        table[v] = TruncClampToByte(255.0 * out);
    }
    ApplyColourTable(image, table);
    return true;
}

bool ChangeImageTransparency(wxImage& image, int amount)
{
    if (!image.IsOk() || !image.HasAlpha()) {
        wxLogError("Image does not have an alpha channel.");
        return false;
    }
    unsigned char table[256];
    // Scales alpha by amount percent: at 50, 100 becomes 150 and 200 is held at 255, while -100
    // clears the image. Pixels with alpha 0 stay transparent.
    for (int a = 0; a < 256; ++a)
        table[a] = ClampToByte(a + amount * a / 100);
    image.UnShare();
    unsigned char* alpha = image.GetAlpha();
    const size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < count; ++i)
        alpha[i] = table[alpha[i]];
    return true;
}

bool InvertImageBrightness(wxImage& image)
{
    if (!image.IsOk())
        return true;
    image.UnShare();
    unsigned char* rgb = image.GetData();
    const size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < count; ++i) {
        unsigned char* p = rgb + 3 * i;
        // The zeros matter: RgbToHsl leaves the hue unset for greys, and the saturation too for
        // black. Black thus arrives as lightness 0, is turned into 1 and comes back white.
        double h = 0, s = 0, l = 0;
        RgbToHsl(p[0] / 256.0, p[1] / 256.0, p[2] / 256.0, &h, &s, &l);
        double r = 0, g = 0, b = 0;
        HslToRgb(h, s, 1.0 - l, &r, &g, &b);
        p[0] = TruncClampToByte(255.0 * r);
        p[1] = TruncClampToByte(255.0 * g);
        p[2] = TruncClampToByte(255.0 * b);
    }
    return true;
}

// Expects channels from 0 to 1 and gives a hue from 0 to 1. The hue's sextant follows from which
// channel is largest and which smallest. Pure red takes the first case, 5 + 1 = 6, and so gets hue
// 1.0 rather than 0.
void RgbToHsl(double r, double g, double b, double* hue, double* saturation, double* lightness)
{
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double l = (max + min) / 2.0;
    *lightness = l;
    if (l <= 0.0)
        return;
    const double d = max - min;
    *saturation = d;
    if (d <= 0.0)
        return;
    *saturation = l <= 0.5 ? d / (max + min) : d / (2.0 - max - min);
    const double r2 = (max - r) / d;
    const double g2 = (max - g) / d;
    const double b2 = (max - b) / d;
    double h;
    if (r == max)
        h = g == min ? 5.0 + b2 : 1.0 - g2;
    else if (g == max)
        h = b == min ? 1.0 + r2 : 3.0 - b2;
    else
        h = r == min ? 3.0 + g2 : 5.0 - r2;
    *hue = h / 6.0;
}

void HslToRgb(double hue, double saturation, double lightness, double* r, double* g, double* b)
{
    // v is the largest channel of the result and m, below, the smallest; the third lies between
    // them.
    const double v = lightness <= 0.5 ? lightness * (1.0 + saturation)
                                      : lightness + saturation - lightness * saturation;
    if (v <= 0.0) {
        *r = *g = *b = 0.0;
        return;
    }
    // An out-of-range or NaN hue leaves the outputs as they were, so callers set them beforehand.
    if (!(hue >= 0.0 && hue <= 1.0))
        return;
    const double m = 2.0 * lightness - v;
    const double sv = (v - m) / v;
    // Hue 1.0 is the same red as 0; without the wrap it would reach sextant 6.
    const double h6 = hue == 1.0 ? 0.0 : 6.0 * hue;
    const int sextant = static_cast<int>(h6);
    const double f = h6 - sextant;
    const double vsf = v * sv * f;
    const double mid1 = m + vsf;
    const double mid2 = v - vsf;
    switch (sextant) {
    case 0: *r = v;    *g = mid1; *b = m;    break;
    case 1: *r = mid2; *g = v;    *b = m;    break;
    case 2: *r = m;    *g = v;    *b = mid1; break;
    case 3: *r = m;    *g = mid2; *b = v;    break;
    case 4: *r = mid1; *g = m;    *b = v;    break;
    default: *r = v;   *g = m;    *b = mid2; break;
    }
}

// Doubles each digit, so "#1af" becomes "#11aaff". Text of another length or without the "#" comes
// back unchanged; the digits themselves are not checked.
wxString ConvertHtmlColor3to6digits(const wxString& text)
{
    if (text.length() != 4 || text[0] != '#')
        return text;
    wxString out("#");
    for (size_t i = 1; i < 4; ++i) {
        out += text[i];
        out += text[i];
    }
    return out;
}
