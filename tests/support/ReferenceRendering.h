#pragma once

// Drawings of SVG texts by an outside renderer (librsvg's rsvg-convert), to
// compare the program's renders with, and the comparison itself.

#include <string>
#include <vector>

#include <wx/image.h>

#include "support/RgbaPixels.h"

class TempDir;

namespace reference {

// True when rsvg-convert can be run.
bool LibrsvgAvailable();

// The SVG text drawn by librsvg on a size x size canvas: its own width and
// height are replaced by the canvas size, so the view box is scaled
// uniformly to fit and centred. The empty image when it cannot be drawn.
wxImage DrawWithLibrsvg(const std::string& svgText, int size, const TempDir& scratch);

// An image's pixels (an image without alpha is opaque; none when it is not
// valid), and pixels as an image with alpha (not valid without pixels).
RgbaPixels ToPixels(const wxImage& image);
wxImage ToImage(const RgbaPixels& drawing);

// The comparisons of RgbaPixels.h, of two images.
double DifferingShareOnWhite(const wxImage& a, const wxImage& b, int threshold = 32);
double DifferingAlphaShare(const wxImage& a, const wxImage& b, int threshold = 32);

// Exit status of a program run from an argument vector, with its standard
// output and error discarded; -1 when it cannot be started.
int RunQuietly(const std::vector<std::string>& arguments);

} // namespace reference
