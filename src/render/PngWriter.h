#pragma once

#include <wx/file.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstddef>

// Writes the image as PNG with the toolkit's handler. With file null it goes to
// path (replacing a file there; nothing is left behind on failure); otherwise
// the complete PNG is appended at the file's position and, when byteCount is
// given, its length reported there. The resolution is not used.
bool SaveAsPng(const wxImage& image, const wxString& path, int ppi, wxFile* file, size_t* byteCount = nullptr);
