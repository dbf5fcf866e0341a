#pragma once

#include <wx/image.h>

// Resizes an image with a separate alpha plane to width x height.
// Shrinking averages covered areas in thousandths of a source pixel after
// giving nearly transparent pixels the colour of their opaque neighbours, so
// edges do not darken; enlarging interpolates bilinearly without letting
// transparent corners tint their neighbours. The source is never changed.
// A width or height of 0 returns the source; a source without alpha plane is
// scaled by the toolkit; a result beyond the canvas limits is an empty image.
wxImage ResampleRgbaImage(wxImage image, int width, int height);
