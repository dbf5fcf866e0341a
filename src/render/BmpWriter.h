#pragma once

#include <wx/file.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstddef>
#include <vector>

// Writes the image as a Windows bitmap: 32 bits with alpha, else 24 bits; rows
// bottom-up, padded to 4 bytes, at the ppi given. The version
// 4 header (bit fields, colour kept under alpha 0) is used when asked for, the
// image has alpha and icoMode is off.
//
// With file null the bitmap goes to path (replacing a file there; nothing is
// left behind on failure). Otherwise it is written at the file's position and
// the file stays open after it. icoMode writes the form stored inside ICO files:
// no file header, twice the height, resolution 0 and the AND mask after the
// rows.
bool SaveAsBmp(const wxImage& image, const wxString& path, int ppi, bool headerV4, wxFile* file, bool icoMode);

// The bytes SaveAsBmp writes, appended to nothing: out is replaced.
bool EncodeBmp(const wxImage& image, int ppi, bool headerV4, bool icoMode, std::vector<unsigned char>& out);

// Size in bytes of the bitmap SaveAsBmp writes in icoMode.
size_t IcoBitmapSize(int width, int height, bool hasAlpha);
