#pragma once

#include <wx/image.h>

// Pixel operations that cut and move the planes of a composed icon. Images
// keep straight (not premultiplied) colour and a separate alpha plane; an
// image without an alpha plane counts as fully opaque.

// Cuts the image's alpha by the mask's alpha: 255 keeps a pixel, 0 makes it
// white and transparent, anything between scales the alpha. The mask's colours
// are not read. False, with nothing changed, when the sizes differ.
bool ApplyImageMask(wxImage& image, const wxImage& mask);

// Moves the content by (dx, dy) inside the image's own frame; what is uncovered
// becomes black with alpha 0 and what leaves the frame is lost.
void OffsetImage(wxImage& image, int dx, int dy);

// The image itself when it has an alpha plane, else a copy with an opaque one
// (for writers whose formats always store alpha).
wxImage ImageWithAlpha(const wxImage& image);

// One frame of a film strip laid out in columns x rows frames, row by row.
// Columns or rows of 0 give the whole image.
wxImage DibExtractFromFilmstrip32(const wxImage& image, int columns, int rows, int index);
