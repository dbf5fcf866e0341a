#pragma once

#include <wx/string.h>

#include "render/ArrayOfImages.h"

// Writes the images, in array order, into one Windows icon file: images below
// 256 pixels wide as 32-bit bitmaps with their AND mask, wider ones as PNG.
// An image without alpha is stored opaque. False, with no file left behind,
// for an empty array or any failed write; an existing file is replaced.
bool SaveICO(const ArrayOfImages& images, const wxString& path);
