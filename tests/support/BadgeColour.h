#pragma once

// Whether every picture an output file of a generation holds shows a colour
// somewhere, read as real readers read it: SVG drawn by librsvg, PDF by
// pdftoppm, each image of an ICO file by icotool and of an ICNS file by
// icns2png (its PNG elements, which icns2png passes over, as images), PNG,
// BMP and JPEG as images, XAML by its colour text. A test
// draws an overlay in a colour its icon does not use, and so tells a file
// that holds the badge from one with the icon alone.

#include <string>

#include <wx/colour.h>

class TempDir;

// Empty when each picture of the file shows the colour (within the
// tolerance, for antialiased edges and JPEG); otherwise what is missing or
// could not be read. Work files go below the scratch folder.
std::string MissingColourIn(const std::string& path, const wxColour& colour, const TempDir& scratch);
