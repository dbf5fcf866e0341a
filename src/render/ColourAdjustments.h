#pragma once

#include <wx/image.h>
#include <wx/string.h>

// Per-value colour operations on the colour plane of an image (the alpha plane
// is untouched, except by ChangeImageTransparency, which changes only it).
// Each maps every red, green and blue value through one function.

// Stretches low..high to 0..255, rounding halves away from zero; high below
// low inverts the ramp, high equal to low thresholds at low.
bool ChangeImageColorLevels(wxImage& image, int low, int high);
// Raises the black level by percent: v -> v (1 - p/100) + p/100 x 255.
bool IncreaseImageBlackLevel(wxImage& image, int percent);
// Brightens by amount/150 or darkens by amount/100 of each value.
bool ChangeImageBrightness(wxImage& image, int amount);
// Amount in per cent: negative flattens toward mid-grey, positive steepens.
bool ChangeImageContrast(wxImage& image, int amount);
// Changes the alpha plane by amount per cent of each value; false (and a log
// error) for an image without alpha.
bool ChangeImageTransparency(wxImage& image, int amount);
// Inverts the HSL lightness of every pixel, keeping hue and saturation.
bool InvertImageBrightness(wxImage& image);

// HSL conversions on doubles in 0..1 (hue as a fraction of the circle). Like
// the callers expect, some outputs are left as they were in degenerate cases:
// RgbToHsl writes only the lightness for black and no hue for greys; HslToRgb
// writes nothing for a hue outside 0..1.
void RgbToHsl(double r, double g, double b, double* hue, double* saturation, double* lightness);
void HslToRgb(double hue, double saturation, double lightness, double* r, double* g, double* b);

// "#abc" -> "#aabbcc"; any other text is returned unchanged.
wxString ConvertHtmlColor3to6digits(const wxString& text);

// Maps every colour value of the image through a 256-entry table.
void ApplyColourTable(wxImage& image, const unsigned char table[256]);
