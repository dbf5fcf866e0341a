/*
 * Dispatches on the file type: BMP goes straight to its writer, while PNG and JPEG are first
 * encoded completely in memory, so a failed encoding ends before the path is touched. Only BMP
 * uses ppi.
 */
#include "render/ImageSaving.h"

#include "render/BmpWriter.h"
#include "render/ImageFileOutput.h"
#include "render/PngEncoding.h"

#include <vector>

bool SaveImage(const wxImage& image, const wxString& path, wxBitmapType type, int ppi,
               bool bmpHeaderV4)
{
    switch (type) {
    case wxBITMAP_TYPE_BMP:
        return SaveAsBmp(image, path, ppi, bmpHeaderV4, nullptr, false);
    case wxBITMAP_TYPE_PNG: {
        std::vector<unsigned char> bytes;
        return VxEncodePng(image, bytes) && WriteWholeFile(path, bytes);
    }
    case wxBITMAP_TYPE_JPEG: {
        std::vector<unsigned char> bytes;
        return EncodeImageToMemory(image, type, bytes) && WriteWholeFile(path, bytes);
    }
    default:
        return false;
    }
}
