/*
 * Holds the loaded icon-set descriptions and answers questions about a set by its family and name
 * or by the path of one of its icons. The icon lookups load a fresh local record through
 * LoadInfoFromIcon and copy out the value wanted, so they leave the global array and the shown
 * set's record alone. A line stroke goes the other way, from a record into the program's
 * configuration under a key built from the family, where the next load of a set finds it.
 */
#include "library/IconsetInfo.h"

#include <wx/fileconf.h>

#include "app/AppConfig.h"
#include "app/ConfigStore.h"
#include "app/FolderOptions.h"
#include "library/IconCustomization.h"
#include "library/LibraryText.h"

ArrayOfIconsetInfo gaIconsetsInfo;
vxIconsetInfo gIconSetInfo;
bool gsCurrentStockIconsIsSearch = false;

vxIconsetInfo::vxIconsetInfo()
{
    Empty();
}

// LoadInfoFromFolder calls this before reading and again on failure, so a field left out here
// would carry over from the set read before.
void vxIconsetInfo::Empty()
{
    Name.clear();
    Family.clear();
    FamilyDisplayName.clear();
    // Below real numbers: a description without version elements counts as -1 * 100 - 1 = -101 in
    // StockIconSetMustBeUpdated, older than 0.0.
    Version = -1;
    Subversion = -1;
    Date.clear();
    Author.clear();
    Copyright.clear();
    Copyright2.clear();
    Size = 0;
    SizeSmall = 0;
    Colorization = 0;
    IconCount = 0;
    HasNoOverlays = false;
    OverlayOffset = 1;
    AdjustableLineStroke = false;
    DefaultLineStroke = 1.0;
    LineStroke = 1.0;
    GradientLayer = 0;
    AutoOvResize = 0;
    DarkModeColorsFrom.Clear();
    DarkModeColorsTo.Clear();
    HasFilledVersion = false;
    HasBackgroundOption = false;
    IconNames.Clear();
    NIcons = 0;
    UrlLink.clear();
    UrlLabel.clear();
}

bool vxIconsetInfo::LoadInfo(const wxString& family, const wxString& set,
                             vxDamagedDescription damaged)
{
    return LoadInfoFromFolder(gsStockIconsRootPathname + "/" + family + "/" + set, damaged);
}

wxString VxIconSetLineStrokeKey(const wxString& family)
{
    // The family comes from a downloaded file: it must stay one key component.
    // "/" and "\" would make it a path, and a run of dots (or a leading dot)
    // is read by the configuration as "this" or "parent" group; "%" itself is
    // escaped so that no two families share a key.
    wxString component;
    const size_t n = family.length();
    for (size_t i = 0; i < n; ++i) {
        const wxUniChar c = family[i];
        // Neighbours are looked up in the unescaped family, so both dots of "a..b" are escaped
        // ("a%2E%2Eb"), while the single dot of "v1.2" stays.
        const bool dotToEscape =
            c == '.' && (i == 0 || family[i - 1] == '.' || (i + 1 < n && family[i + 1] == '.'));
        // Without this, the families "a/b" and "a%2Fb" would share a key; the second becomes
        // "a%252Fb".
        if (c == '%')
            component += "%25";
        else if (c == '/')
            component += "%2F";
        else if (c == '\\')
            component += "%5C";
        else if (dotToEscape)
            component += "%2E";
        else
            component += c;
    }
    return "IconSets/" + component + "/LineStroke";
}

bool vxIconsetInfo::SaveInfo() const
{
    if (Family.empty() || gAppConfig == nullptr)
        return false;
    // Written as text so that the number never depends on the locale.
    std::lock_guard<std::mutex> lock(VxAppConfigMutex());
    // SettleLineStroke holds the same mutex while it reads this key and writes it back, so a store
    // cannot fall between the two and be lost. A caller must not already hold it.
    gAppConfig->Write(VxIconSetLineStrokeKey(Family), VxFormatShortest(LineStroke));
    return true;
}

bool vxIconsetInfo::SetLineStroke(double stroke)
{
    // The record keeps the new stroke even when storing it fails.
    LineStroke = stroke;
    return SaveInfo();
}

ArrayOfIconsetInfo::ArrayOfIconsetInfo(const ArrayOfIconsetInfo& other)
{
    *this = other;
}

ArrayOfIconsetInfo& ArrayOfIconsetInfo::operator=(const ArrayOfIconsetInfo& other)
{
    // Assigning an array to itself keeps its records, and so the pointers to them.
    if (this == &other)
        return *this;
    // The copies are complete before the swap, so an exception while copying leaves the array as
    // it was. The old records die with this local vector.
    std::vector<std::unique_ptr<vxIconsetInfo>> copies;
    copies.reserve(other.m_items.size());
    for (const auto& item : other.m_items)
        copies.push_back(std::make_unique<vxIconsetInfo>(*item));
    m_items.swap(copies);
    return *this;
}

void ArrayOfIconsetInfo::Add(const vxIconsetInfo& info)
{
    m_items.push_back(std::make_unique<vxIconsetInfo>(info));
}

vxIconsetInfo* GetIconSetInfo(const wxString& family, const wxString& name)
{
    for (size_t i = 0; i < gaIconsetsInfo.GetCount(); ++i) {
        vxIconsetInfo& info = gaIconsetsInfo[i];
        if (info.Family == family && info.Name == name)
            return &info;
    }
    return nullptr;
}

// Not a cheap getter: each call reads the set's description and then the family's overlays
// description, whose Colorization wins when it loads.
int GetColorizationModeFromIconFilename(const wxString& iconPath)
{
    vxIconsetInfo info;
    return info.LoadInfoFromIcon(iconPath) ? info.Colorization : 0;
}

bool GetDarkModeColorsFromIconFilename(const wxString& iconPath, ArrayOfColour& from,
                                       ArrayOfColour& to)
{
    vxIconsetInfo info;
    if (!info.LoadInfoFromIcon(iconPath))
        return false;
    from = info.DarkModeColorsFrom;
    to = info.DarkModeColorsTo;
    return true;
}

// The record's bridge to the set descriptions lives here, so the record itself
// needs nothing of the file reading.
void vxIconCustomization::GetDarkModeColorsFromIconFilename(const wxString& iconFile)
{
    ::GetDarkModeColorsFromIconFilename(iconFile, DarkModeColorsFrom, DarkModeColorsTo);
}

int GetOverlayOffsetFromIconFilename(const wxString& iconPath)
{
    vxIconsetInfo info;
    return info.LoadInfoFromIcon(iconPath) ? info.OverlayOffset : 1;
}

bool GetLocalIconSetVersion(const wxString& family, const wxString& set, int& version,
                            int& subversion)
{
    vxIconsetInfo info;
    if (!info.LoadInfo(family, set, vxDamagedDescription::Quiet))
        return false;
    version = info.Version;
    subversion = info.Subversion;
    return true;
}

bool StockIconSetMustBeUpdated(const wxString& family, const wxString& set, int major, int minor)
{
    int version = 0;
    int subversion = 0;
    if (!GetLocalIconSetVersion(family, set, version, subversion))
        return true;
    // 64-bit so that numbers from the server cannot overflow the comparison.
    return static_cast<long long>(version) * 100 + subversion <
           static_cast<long long>(major) * 100 + minor;
}
