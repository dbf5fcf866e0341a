#pragma once

// Drawings of SVG texts by an outside renderer (librsvg's rsvg-convert), to
// compare the program's renders with, and the comparison itself.

#include <string>
#include <vector>

#include <wx/image.h>

class TempDir;

namespace reference {

// True when rsvg-convert can be run.
bool LibrsvgAvailable();

// The SVG text drawn by librsvg on a size x size canvas: its own width and
// height are replaced by the canvas size, so the view box is scaled
// uniformly to fit and centred. The empty image when it cannot be drawn.
wxImage DrawWithLibrsvg(const std::string& svgText, int size, const TempDir& scratch);

// Share of the pixels (0..1) on which the two images differ by more than the
// threshold in some colour channel, both composited on white first. Images of
// different sizes differ everywhere.
double DifferingShareOnWhite(const wxImage& a, const wxImage& b, int threshold = 32);

// Share of the pixels on which the two images' alpha differs by more than the
// threshold (an image without alpha is opaque).
double DifferingAlphaShare(const wxImage& a, const wxImage& b, int threshold = 32);

// Exit status of a program run from an argument vector, with its standard
// output and error discarded; -1 when it cannot be started.
int RunQuietly(const std::vector<std::string>& arguments);

} // namespace reference
