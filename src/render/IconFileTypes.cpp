#include "render/IconFileTypes.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "app/Compression.h"
#include "app/XmlLoading.h"

static_assert(wxBITMAP_TYPE_BMP == 1 && wxBITMAP_TYPE_TIFF == 11 && wxBITMAP_TYPE_GIF == 13 &&
                  wxBITMAP_TYPE_PNG == 15 && wxBITMAP_TYPE_JPEG == 17 && wxBITMAP_TYPE_PCX == 21,
              "image type codes are handed to the toolkit as they stand");

int DetermineImageType(const wxString& path)
{
    // The text after the last dot of the file name; a name that starts with
    // its only dot (a hidden file) has none. Asked for every item and every
    // job, so without the toolkit's general path splitting.
    const size_t dot = path.find_last_of('.');
    if (dot == wxString::npos || dot == 0 || path[dot - 1] == '/' || path.find('/', dot) != wxString::npos)
        return vxIMAGE_TYPE_NONE;
    const wxString ext = path.Mid(dot + 1).Lower();
    if (ext == wxS("svg"))
        return vxIMAGE_TYPE_SVG;
    if (ext == wxS("vxvi"))
        return vxIMAGE_TYPE_VXVI;
    if (ext == wxS("jpg") || ext == wxS("jpeg"))
        return wxBITMAP_TYPE_JPEG;
    if (ext == wxS("gif"))
        return wxBITMAP_TYPE_GIF;
    if (ext == wxS("bmp"))
        return wxBITMAP_TYPE_BMP;
    if (ext == wxS("png"))
        return wxBITMAP_TYPE_PNG;
    if (ext == wxS("pcx"))
        return wxBITMAP_TYPE_PCX;
    if (ext == wxS("tif") || ext == wxS("tiff"))
        return wxBITMAP_TYPE_TIFF;
    return vxIMAGE_TYPE_NONE;
}

uint32_t vxUncompressFromFile(unsigned char** outData, wxFile* file)
{
    if (!outData || !file || !file->IsOpened())
        return 0;
    unsigned char header[4];
    if (file->Read(header, 4) != 4)
        return 0;
    const size_t blockLength = vxReadLE32(header);
    // No drawing within the limit deflates to more than twice its size.
    if (blockLength < 4 || blockLength > 2 * kVxMaxXmlBytes + 8)
        return 0;
    // Refuse a length beyond the end of the file before allocating for it.
    const wxFileOffset position = file->Tell();
    const wxFileOffset size = file->Length();
    if (position >= 0 && size >= 0 && static_cast<wxFileOffset>(blockLength) > size - position)
        return 0;

    // A drawing that would inflate beyond what any reader accepts is refused
    // before inflating it.
    unsigned char announced[4];
    if (file->Read(announced, 4) != 4 || vxReadLE32(announced) > kVxMaxXmlBytes ||
        file->Seek(position) != position)
        return 0;

    std::unique_ptr<unsigned char, decltype(&std::free)> block(
        static_cast<unsigned char*>(std::malloc(blockLength)), &std::free);
    if (!block || file->Read(block.get(), blockLength) != static_cast<ssize_t>(blockLength))
        return 0;
    size_t inflated = 0;
    unsigned char* data = vxUncompress(block.get(), blockLength, &inflated);
    if (!data)
        return 0;
    if (inflated == 0) {
        std::free(data);
        return 0;
    }
    *outData = data;
    return static_cast<uint32_t>(inflated);
}

bool VxReadVxviText(const wxString& path, std::string& svgText)
{
    svgText.clear();
    if (path.empty() || !wxFileName::FileExists(path))
        return false;
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return false;
    char magic[4];
    if (file.Read(magic, 4) != 4 || std::memcmp(magic, "VXVI", 4) != 0)
        return false;
    unsigned char* data = nullptr;
    const uint32_t length = vxUncompressFromFile(&data, &file);
    if (length == 0)
        return false;
    svgText.assign(reinterpret_cast<const char*>(data), length);
    std::free(data);
    return true;
}
