#pragma once

// What kind of file a path names, and reading of compressed vector icon
// files (".vxvi": "VXVI" followed by one compressed block of SVG text).

#include <cstdint>
#include <string>

#include <wx/string.h>

class wxFile;

// Type codes below 100 are the toolkit's bitmap type numbers.
enum {
    vxIMAGE_TYPE_NONE = -1,
    vxIMAGE_TYPE_SVG = 100,  // SVG drawing
    vxIMAGE_TYPE_VXVI = 101, // compressed vector icon
};

// Type code from the lower-cased last extension of the path: "svg" 100,
// "vxvi" 101, "jpg"/"jpeg" 17, "gif" 13, "bmp" 1, "png" 15, "pcx" 21,
// "tif"/"tiff" 11, anything else -1.
int DetermineImageType(const wxString& path);

// True for the two vector types (100 and 101).
inline bool VxIsVectorImageType(int type)
{
    return (type & ~1) == vxIMAGE_TYPE_SVG;
}

// Reads one compressed block at the file's position and inflates it into a
// new buffer (announced raw length + 10 bytes, released with free()) stored
// in *outData. Returns the inflated length; 0 on any failure, leaving
// *outData untouched. A block that inflates to nothing counts as a failure,
// and so does one announcing more than the largest XML text read.
uint32_t vxUncompressFromFile(unsigned char** outData, wxFile* file);

// Reads a whole ".vxvi" file: checks the magic and inflates its block into
// the SVG text (UTF-8 bytes). False, with an empty text, for a missing file,
// a wrong magic, a damaged or truncated block or an empty drawing.
bool VxReadVxviText(const wxString& path, std::string& svgText);
