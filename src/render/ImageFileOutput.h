#pragma once

#include <wx/file.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstddef>
#include <vector>

// File plumbing shared by the image file writers. The writers build a file's
// bytes in memory and hand them over whole, so a failed write never leaves a
// partial file behind.

// Writes the bytes to path through vxReplacingFile: an existing file is
// replaced in one step, a new one gets the bits 0666 before the umask.
bool WriteWholeFile(const wxString& path, const std::vector<unsigned char>& bytes);

// Writes all bytes at the open file's position.
bool WriteToOpenFile(wxFile& file, const std::vector<unsigned char>& bytes);

// Encodes the image with the toolkit's handler for the type (its default
// options and whatever options the caller set on the image).
bool EncodeImageToMemory(const wxImage& image, wxBitmapType type, std::vector<unsigned char>& bytes);

// Copies the rest of the source to the destination in 4096-byte chunks;
// optionally reports the bytes copied. False when the source's length cannot
// be told, on a read error or a short write.
bool vxCopyFile(wxFile& source, wxFile& destination, size_t* byteCount = nullptr);

// Reads the whole file from its start; on a short read the buffer is emptied
// and false returned.
bool vxLoadFile(wxFile& file, std::vector<unsigned char>& bytes);
