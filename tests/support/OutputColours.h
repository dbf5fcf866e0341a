#pragma once

// What an output file of a generation draws, told by one colour, so that a
// test can tell whose drawing a file holds: the icon drawings of such tests
// are squares of one colour each, with overlays kept to their corners.

#include <string>

#include <wx/colour.h>

// The colour an output file draws its icon in: the first fill of an SVG or
// XAML text (the icon is written before its overlay); the pixel at the middle
// of a PNG, BMP, JPEG or ICO file's first image and of the first PNG image of
// an ICNS file. Not valid when the file has none.
wxColour OutputIconColour(const std::string& path);

// Whether the colours differ by no more than the tolerance in each channel
// (JPEG files are lossy).
bool NearColours(const wxColour& a, const wxColour& b, int tolerance = 24);

// "#RRGGBB", or "none" for a colour that is not valid.
std::string ColourText(const wxColour& colour);
