#pragma once

// PNG encoding of images with an alpha plane, byte for byte the file the
// toolkit's PNG handler writes for them (8-bit RGBA, an sBIT chunk, the
// library's adaptive choice of filter for every row, its default
// compression), with the choice of filter made here: the PNG library then
// filters each row once instead of trying all five filters.

#include <vector>

#include <wx/image.h>

// The PNG of the image into bytes; images without an alpha plane, with a
// mask or with options for the PNG handler go to the toolkit's handler.
// False when encoding failed.
bool VxEncodePng(const wxImage& image, std::vector<unsigned char>& bytes);

// The filter the PNG library's adaptive choice takes for one row of count
// bytes of 4-byte pixels after the row prev (zeros for the first row): the
// one whose filtered bytes, read as signed, have the smallest sum of
// magnitudes, the lower filter type on a tie (0 none, 1 sub, 2 up, 3
// average, 4 Paeth).
int VxChoosePngRowFilter(const unsigned char* row, const unsigned char* prev, size_t count);
