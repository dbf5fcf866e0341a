#pragma once

// The integer colour model of the colour picker: hue, saturation and
// brightness, red, green and blue, cyan, magenta, yellow and black, and the
// hexadecimal field's text. Free of windows so the rules can be checked alone.

#include <wx/string.h>

namespace detail {

struct HSV {
    int hue = 0;   // degrees 0 to 359 (a conversion can give 360)
    int sat = 0;   // 0 to 100
    int val = 0;   // 0 to 100
};

struct RGB {
    int red = 0;   // 0 to 255 each
    int green = 0;
    int blue = 0;
};

struct CMYK {
    int cyan = 0;  // 0 to 100 each
    int magenta = 0;
    int yellow = 0;
    int black = 0;
};

RGB HSVtoRGB(const HSV& hsv);
// Rounded; a hue just under 360 rounds to 360.
HSV RGBtoHSV(const RGB& rgb);
CMYK RGBtoCMYK(const RGB& rgb);
// From the four spin values (percent); rounded channels.
RGB CMYKtoRGB(const CMYK& cmyk);

// Where a pixel of the square or the bar lies along a side of that many
// pixels, 0 to 1; 0 on a side of one pixel, which has no length to divide by.
double PositionOnSide(int position, int side);

} // namespace detail

// Three or six hexadecimal digits, after white space at both ends and one
// leading "#" are removed.
bool isHtmlColor(wxString text);

// A text that passes isHtmlColor as six upper-case digits without "#"
// ("#f80" gives "FF8800"); empty for any other text.
wxString VxNormalizeHtmlColor(const wxString& text);

// The colour of a text that passes isHtmlColor.
bool VxParseHtmlColor(const wxString& text, detail::RGB& rgb);

// Six upper-case digits of the channels, no "#".
wxString VxFormatHtmlColor(const detail::RGB& rgb);
