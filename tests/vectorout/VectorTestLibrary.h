#pragma once

// A small library for the vector writer tests: family "F", set "S" with
// large and small 32 pixel icons, and the overlay "lock" at corner 4 with its
// mask. Jobs are made from its paths.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <wx/dir.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "export/GenerationRequest.h"
#include "export/IconGenerationJob.h"
#include "library/LibraryTestSupport.h"

namespace vectortest {

inline std::string Svg(const std::string& content)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\" "
           "viewBox=\"0 0 320 320\">" +
           content + "</svg>";
}

const std::string kIcon = "<rect x=\"40\" y=\"40\" width=\"240\" height=\"240\" fill=\"#FF0000\"/>";
const std::string kBadge = "<rect x=\"200\" y=\"200\" width=\"120\" height=\"120\" fill=\"#0000FF\"/>";
const std::string kMask = "<rect x=\"0\" y=\"0\" width=\"180\" height=\"320\" fill=\"#000000\"/>";

struct Library {
    LibraryFolder folder;

    Library()
    {
        folder.WriteIconset("stock/F/S", "<IconSet><Name>S</Name><Family>F</Family>"
                                         "<Size>32</Size></IconSet>");
        WriteIcon("large/open.vxvi", kIcon);
        WriteIcon("small/open.vxvi", kIcon);
        folder.Write("stock/F/Overlays/large/lock.4.vxvi", fixtures::MakeVxvi(Svg(kBadge)));
        folder.Write("stock/F/Overlays/large/lock.4.mask.vxvi", fixtures::MakeVxvi(Svg(kMask)));
        folder.Write("stock/F/Overlays/small/lock.4.vxvi", fixtures::MakeVxvi(Svg(kBadge)));
        folder.Write("stock/F/Overlays/small/lock.4.mask.vxvi", fixtures::MakeVxvi(Svg(kMask)));
    }

    std::string WriteIcon(const std::string& relative, const std::string& content) const
    {
        return folder.Write("stock/F/S/" + relative, fixtures::MakeVxvi(Svg(content)));
    }
    wxString Icon(const std::string& relative) const { return folder.Path("stock/F/S/" + relative); }
    wxString Overlay(const std::string& size = "large") const
    {
        return folder.Path("stock/F/Overlays/" + size + "/lock.vxvi");
    }

    // A job of the large icon (and the small one when asked) with the lock
    // overlay at the corner (0: no overlay).
    std::unique_ptr<vxIconGenerationJob> Job(const wxString& name, int corner, bool small) const
    {
        vxIconCustomization c;
        c.StockOverlayPos = corner;
        return std::make_unique<vxIconGenerationJob>(
            name, Icon("large/open.vxvi"), corner ? Overlay() : wxString(),
            small ? Icon("small/open.vxvi") : wxString(),
            small && corner ? Overlay("small") : wxString(), c);
    }
};

// The names in a folder, sorted, sub-folders with a trailing "/".
inline std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    wxDir dir(wxString::FromUTF8(folder));
    if (!dir.IsOpened())
        return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name)) {
        std::string entry = name.utf8_string();
        struct stat info;
        if (::stat((folder + "/" + entry).c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            entry += "/";
        names.push_back(entry);
    }
    std::sort(names.begin(), names.end());
    return names;
}

inline std::unique_ptr<wxXmlDocument> Parse(const std::string& text)
{
    auto document = std::make_unique<wxXmlDocument>();
    wxStringInputStream input(wxString::FromUTF8(text));
    if (!document->Load(input) || !document->GetRoot())
        return nullptr;
    return document;
}

// Exit status of a command line run through the shell (test tools only).
inline int Run(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str());
}

inline std::string Quoted(const std::string& path)
{
    std::string quoted = "'";
    for (char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace vectortest
