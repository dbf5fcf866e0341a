#include "library/NanoSvgLoading.h"

#include <vector>

#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "app/FilePaths.h"
#include "library/SvgLoading.h"
#include "render/SvgParser.h"

VXSVGimage* loadNanoSVGImage(wxString path)
{
    if (!VxFileExists(path))
        return nullptr;
    wxXmlDocument document;
    if (!VxLoadSvgSource(path, &document))
        return nullptr;

    wxString text;
    wxStringOutputStream stream(&text, wxConvUTF8);
    if (!document.Save(stream, 2))
        return nullptr;
    const wxScopedCharBuffer utf8 = text.utf8_str();

    // The parser writes into its text, so it gets a copy of its own.
    std::vector<char> buffer(utf8.data(), utf8.data() + utf8.length());
    buffer.push_back('\0');
    return vxsvgParse(buffer.data(), "px", 96);
}
