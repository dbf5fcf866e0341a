#pragma once

#include <wx/colour.h>
#include <wx/image.h>

// Laying images over each other and flattening them to 24 bits. Colours are
// straight (not premultiplied); an image without an alpha plane counts as
// fully opaque.

// Composites the overlay over the image with its top-left corner at (0, 0),
// rounding to the nearest integer. False, with nothing changed, when the
// overlay is wider or taller than the image; only the overlay's area changes.
bool ApplyImageInImage(wxImage& image, const wxImage& overlay);

// Flattens the image onto the background colour and drops its alpha plane.
// An image without alpha stays as it is.
bool ConvertTo24bppImage(wxImage& image, const wxColour& background);

// Flattening for BMP files that mark transparency by a colour: pixels whose
// alpha is at or below the threshold become the transparency colour exactly,
// the others are blended onto the matte colour. The alpha plane is dropped.
bool ConvertTo24bppTransparentImage(wxImage& image, const wxColour& transparency,
                                    const wxColour& matte, int threshold);
