#include "render/PngWriter.h"

#include "render/ImageFileOutput.h"
#include "render/PngEncoding.h"

#include <vector>

bool SaveAsPng(const wxImage& image, const wxString& path, int /*ppi*/, wxFile* file, size_t* byteCount)
{
    if (byteCount)
        *byteCount = 0;
    if (!image.IsOk())
        return false;
    // Encoded in memory: the bytes are those of the toolkit's file writer, and
    // no temporary file can be left behind or raced for.
    std::vector<unsigned char> png;
    if (!VxEncodePng(image, png))
        return false;
    if (!file)
        return WriteWholeFile(path, png);
    if (!WriteToOpenFile(*file, png))
        return false;
    if (byteCount)
        *byteCount = png.size();
    return true;
}
