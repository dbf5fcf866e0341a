// Reading an icon set's "_iconset" file: "INFO" followed by one compressed
// block whose inflated bytes are a UTF-8 XML document with the root IconSet.
// The files come with downloaded icon sets, so every failure leaves the
// record at its defaults and gives false.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <wx/file.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "app/AppConfig.h"
#include "app/ConfigStore.h"
#include "app/FilePaths.h"
#include "app/FolderFiles.h"
#include "app/FolderOptions.h"
#include "app/LibraryProblems.h"
#include "app/XmlLoading.h"
#include "library/IconFileNames.h"
#include "library/IconsetInfo.h"
#include "library/LibraryText.h"
#include "render/IconFileTypes.h"

namespace {

struct FreeDeleter {
    void operator()(unsigned char* p) const { std::free(p); }
};

// The inflated content of the description file, or false with why it
// cannot be used ("" when there is no such file).
bool ReadIconsetText(const wxString& path, std::string& text, wxString& damage)
{
    if (!VxFileExists(path))
        return false;
    wxLogNull noLog;
    wxFile file;
    if (!file.Open(path, wxFile::read)) {
        damage = "cannot be read";
        return false;
    }
    char magic[4];
    if (file.Read(magic, sizeof magic) != static_cast<ssize_t>(sizeof magic) ||
        std::memcmp(magic, "INFO", sizeof magic) != 0) {
        damage = "damaged (not an icon-set description file)";
        return false;
    }
    unsigned char* raw = nullptr;
    const uint32_t length = vxUncompressFromFile(&raw, &file);
    std::unique_ptr<unsigned char, FreeDeleter> owned(raw);
    if (length == 0 || raw == nullptr) {
        damage = "damaged (its compressed description is cut off, damaged or empty)";
        return false;
    }
    text.assign(reinterpret_cast<const char*>(raw), length);
    return true;
}

void ApplyIconDirectory(vxIconsetInfo& info, const wxString& text)
{
    info.IconNames.Clear();
    for (const wxString& name : wxSplit(text, ';', '\\')) {
        // A name is one file of the set's folder; anything that could lead
        // out of it is not an icon name.
        if (name.empty() || name.Contains("/") || name.Contains(wxUniChar(0)))
            continue;
        info.IconNames.Add(name);
    }
    if (!info.IconNames.empty())
        info.NIcons = 0;
}

void ApplyElement(vxIconsetInfo& info, const wxXmlNode* element)
{
    const wxString name = element->GetName();
    const wxString text = element->GetNodeContent();
    int number = 0;

    if (name == "Name") {
        info.Name = text;
    } else if (name == "Family") {
        info.Family = text;
        info.FamilyDisplayName = text;
    } else if (name == "FamilyDisplayName") {
        info.FamilyDisplayName = text;
    } else if (name == "Version") {
        VxReadLeadingInt(text, info.Version);
    } else if (name == "Subversion") {
        VxReadLeadingInt(text, info.Subversion);
    } else if (name == "NIcons") {
        if (!info.IconNames.empty())
            VxReadLeadingInt(text, info.NIcons);
    } else if (name == "IconDirectory") {
        ApplyIconDirectory(info, text);
    } else if (name == "Colorization") {
        VxReadLeadingInt(text, info.Colorization);
    } else if (name == "GradientLayer") {
        VxReadLeadingInt(text, info.GradientLayer);
    } else if (name == "AutoOvResize") {
        VxReadLeadingInt(text, info.AutoOvResize);
    } else if (name == "DarkModeColorTransformation") {
        VxParseColourPairs(text, info.DarkModeColorsFrom, info.DarkModeColorsTo);
    } else if (name == "Date") {
        info.Date = text;
    } else if (name == "Author") {
        info.Author = text;
    } else if (name == "Copyright") {
        info.Copyright = text;
    } else if (name == "Copyright2") {
        info.Copyright2 = text;
    } else if (name == "Url") {
        VxSplitLabelLink(text, info.UrlLabel, info.UrlLink);
    } else if (name == "Size") {
        VxReadLeadingInt(text, info.Size);
    } else if (name == "SizeSmall") {
        VxReadLeadingInt(text, info.SizeSmall);
    } else if (name == "OverlayOffset") {
        VxReadLeadingInt(text, info.OverlayOffset);
    } else if (name == "HasFilledVersion") {
        if (VxReadLeadingInt(text, number))
            info.HasFilledVersion = number != 0;
    } else if (name == "HasBackgroundOption") {
        if (VxReadLeadingInt(text, number))
            info.HasBackgroundOption = number != 0;
    } else if (name == "HasNoOverlays") {
        if (VxReadLeadingInt(text, number))
            info.HasNoOverlays = number != 0;
    } else if (name == "AdjustableLineStroke") {
        if (VxReadLeadingInt(text, number))
            info.AdjustableLineStroke = number != 0;
    } else if (name == "DefaultLineStroke") {
        VxReadLeadingDouble(text, info.DefaultLineStroke);
    }
}

// Parses the description and applies its elements; false (record untouched)
// with why, when the text is no well-formed document with the root IconSet.
bool ApplyDescription(vxIconsetInfo& info, const std::string& text, wxString& damage)
{
    wxLogNull noLog; // the parser reports errors through the log
    wxXmlDocument document;
    vxXmlLoadDetails details;
    const vxXmlLoad loaded = VxLoadXmlBytes(text.data(), text.size(), document, &details);
    if (loaded != vxXmlLoad::Loaded) {
        damage = "damaged (" + VxXmlLoadDescription(loaded, details) + ")";
        return false;
    }
    if (document.GetRoot()->GetName() != "IconSet") {
        damage = wxString::Format("damaged (its root element is <%s>, not <IconSet>)",
                                  document.GetRoot()->GetName());
        return false;
    }
    for (const wxXmlNode* child = document.GetRoot()->GetChildren(); child != nullptr;
         child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE)
            ApplyElement(info, child);
    }
    return true;
}

void ListIcons(vxIconsetInfo& info, const wxString& folder)
{
    const wxString dir = info.SizeSmall != 0 ? folder + "/large" : folder;
    // Sets hold thousands of icons: the folder is read once.
    const vxFolderFiles files(dir);
    if (!info.IconNames.empty()) {
        wxArrayString kept;
        kept.reserve(info.IconNames.size());
        for (const wxString& name : info.IconNames) {
            if (files.Has(name + ".vxvi"))
                kept.Add(name + ".vxvi");
        }
        info.IconCount = static_cast<int>(kept.size());
        info.IconNames.swap(kept);
        return;
    }

    wxArrayString names;
    for (const wxString& name : files.Matching(".vxvi")) {
        if (!name.Contains(".o."))
            names.Add(name);
    }
    VxSortByCharacterCode(names);
    const int count = static_cast<int>(names.size());
    info.IconNames.swap(names);
    info.IconCount = info.NIcons != 0 ? std::min(count, info.NIcons) : count;
}

void SettleLineStroke(vxIconsetInfo& info)
{
    if (gAppConfig == nullptr)
        return;
    if (!info.AdjustableLineStroke) {
        info.LineStroke = 0.0;
        return;
    }
    info.LineStroke = info.DefaultLineStroke;
    // Without a family there is no key of its own to keep the stroke under.
    if (info.Family.empty())
        return;
    const wxString key = VxIconSetLineStrokeKey(info.Family);
    std::lock_guard<std::mutex> lock(VxAppConfigMutex());
    wxString stored;
    if (gAppConfig->Read(key, &stored))
        VxReadLeadingDouble(stored, info.LineStroke);
    gAppConfig->Write(key, VxFormatShortest(info.LineStroke));
}

} // namespace

bool vxIconsetInfo::LoadInfoFromFolder(const wxString& folder, vxDamagedDescription damaged)
{
    Empty();
    if (folder.empty() || !VxFolderExists(folder))
        return false;

    const wxString path = folder + "/_iconset";
    std::string text;
    wxString damage;
    if (!ReadIconsetText(path, text, damage) || !ApplyDescription(*this, text, damage)) {
        Empty();
        // A set without a description file is no problem; one whose file
        // cannot be used goes on with the defaults, but says so.
        if (!damage.empty() && damaged == vxDamagedDescription::Said)
            VxReportLibraryProblem(path + ": " + damage + "; the defaults are used in its place");
        return false;
    }
    ListIcons(*this, folder);
    SettleLineStroke(*this);
    return true;
}

wxString VxIconsetFolderOfIcon(const wxString& iconPath)
{
    wxString path = iconPath;
    path.Replace(wxS("/large/"), wxS("/"));
    path.Replace(wxS("/small/"), wxS("/"));
    wxString setFolder = VxGetDir(path);

    // A custom icon takes the description of the stock set of the same name.
    if (!gsCustomIconsRootPathname.empty() && setFolder.StartsWith(gsCustomIconsRootPathname))
        setFolder = VxRedirectRelativePathname(setFolder, gsCustomIconsRootPathname,
                                               gsStockIconsRootPathname);
    return setFolder;
}

bool vxIconsetInfo::LoadInfoFromIcon(const wxString& iconPath)
{
    const wxString setFolder = VxIconsetFolderOfIcon(iconPath);
    if (!LoadInfoFromFolder(setFolder))
        return false;

    // The family's overlays description carries the family-wide values.
    vxIconsetInfo overlays;
    if (overlays.LoadInfoFromFolder(VxFamilyOverlaysFolder(VxGetDir(setFolder))))
        TakeFamilyValues(overlays);
    return true;
}

void vxIconsetInfo::TakeFamilyValues(const vxIconsetInfo& family)
{
    DarkModeColorsFrom = family.DarkModeColorsFrom;
    DarkModeColorsTo = family.DarkModeColorsTo;
    AdjustableLineStroke = family.AdjustableLineStroke;
    DefaultLineStroke = family.DefaultLineStroke;
    LineStroke = family.LineStroke;
    HasNoOverlays = family.HasNoOverlays;
    OverlayOffset = family.OverlayOffset;
    Colorization = family.Colorization;
    GradientLayer = family.GradientLayer;
    AutoOvResize = family.AutoOvResize;
}
