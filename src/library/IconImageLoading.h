#pragma once

// Icon files turned into images: vector drawings (SVG and ".vxvi") rendered
// at a requested size through the program's own parser and rasterizer, with
// a customisation's repainting applied first, and raster files loaded shrunk
// to fit. Every failure gives the empty (invalid) image; nothing is shown.
// A drawing refused for its own size ("drawing size 1e+09 x 32 is out of
// range") is noted as this thread's last load failure
// (library/SvgLoadFailure.h), so a writer's report can say why.

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include "library/IconCustomization.h"

// Native width of a vector icon file in drawing pixels, truncated; 0 on any
// failure (callers take 0 as "unknown"). A ".vxvi" drawing is stored at ten
// times the icon's pixel size, so a 32 pixel icon gives 320.
int GetSvgSize(wxString path);

// Renders a vector icon file at width x height (0: the drawing's own width or
// height). The drawing is scaled uniformly to fit the canvas and centred in
// it, so a drawing of another shape than the canvas keeps its own. Trim
// crops transparent margins (padding to a square) and applies only when the
// drawing is shrunk. Colorize asks for the colorize pass with the colour;
// with a customisation its mode, dark-mode pairs, line stroke and background
// apply, without one the icon set's default mode is used for colorize.
wxImage LoadSvgAsImage(wxString path, int width, int height, double rasterScale, bool trim,
                       bool colorize, wxColour colour, const vxIconCustomization* customization);

// Any icon file at a pixel size: vector files rendered size x size, raster
// files loaded and, when larger, shrunk to fit (never enlarged or padded;
// colorize and customisation do not apply to them).
wxImage VxLoadImage(wxString path, int size, double rasterScale, bool colorize, wxColour colour,
                    const vxIconCustomization* customization);

// VxLoadImage that also hands back in *shrunk the render resampled to
// shrunkSize x shrunkSize (what ResampleRgbaImage gives) where that is made
// in the same pass over the render's rows; elsewhere *shrunk is left invalid
// and the caller resamples.
wxImage VxLoadImageShrinking(wxString path, int size, double rasterScale, bool colorize,
                             wxColour colour, const vxIconCustomization* customization,
                             int shrunkSize, wxImage* shrunk);

// ResampleRgbaImage(VxLoadImage(...), shrunkSize, shrunkSize) without
// keeping the render: where the shrink goes by whole factors the render's
// rows are shrunk as they are drawn and never held all at once.
wxImage VxLoadImageShrunk(wxString path, int size, double rasterScale, bool colorize, wxColour colour,
                          const vxIconCustomization* customization, int shrunkSize);

// Crops the image to the pixels whose alpha is above the threshold and pads
// the result, centred, to a transparent square. With bounds, only stores the
// rectangle there and returns the image unchanged. An image without alpha or
// without such a pixel comes back unchanged (bounds: the whole image).
wxImage TrimDibDib32BppAlpha(wxImage image, int threshold, wxRect* bounds);
