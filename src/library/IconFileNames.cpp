#include "library/IconFileNames.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "app/FilePaths.h"
#include "app/FolderOptions.h"
#include "render/IconFileTypes.h"

namespace {

// Family, set, icon and overlay names come from collection documents and the
// clipboard as well; each must stay one entry of its folder.
bool IsPlainName(const wxString& name)
{
    return !name.empty() && name != "." && name != ".." && !name.Contains("/") &&
           !name.Contains(wxUniChar(0));
}

// The "large" or "small" sub-folder when it exists; otherwise the folder
// itself for a large request and "" for a small one.
wxString SizeFolder(const wxString& folder, bool large)
{
    const wxString sub = folder + "/" + (large ? "large" : "small");
    if (VxFolderExists(sub))
        return sub;
    return large ? folder : wxString();
}

wxString ExistingFileOrEmpty(const wxString& path)
{
    return VxFileExists(path) ? path : wxString();
}

void PositionVxvi(wxString& name, int corner)
{
    if (corner >= 1 && corner <= 4)
        name.Replace(".vxvi", wxString::Format(".%d.vxvi", corner));
}

} // namespace

wxString VxFamilyOverlaysFolder(const wxString& familyFolder)
{
    // The library ships the folder as "Overlays"; on a case-sensitive file
    // system a folder written in another case must still be found.
    const wxString shipped = familyFolder + "/Overlays";
    if (VxFolderExists(shipped))
        return shipped;
    const wxString lower = familyFolder + "/overlays";
    if (VxFolderExists(lower))
        return lower;
    if (VxFolderExists(familyFolder)) {
        wxLogNull noLog;
        wxDir listing(familyFolder);
        wxString name;
        if (listing.IsOpened()) {
            for (bool found = listing.GetFirst(&name, wxEmptyString, wxDIR_DIRS); found;
                 found = listing.GetNext(&name)) {
                if (name.CmpNoCase("overlays") == 0)
                    return familyFolder + "/" + name;
            }
        }
    }
    return shipped;
}

wxString GetFullIconFileName(const wxString& iconName, const wxString& family,
                             const wxString& set, bool large)
{
    if (!IsPlainName(iconName) || !IsPlainName(family) || !IsPlainName(set))
        return wxString();
    const wxString& root = DetermineImageType(iconName) == vxIMAGE_TYPE_SVG
                               ? gsCustomIconsRootPathname
                               : gsStockIconsRootPathname;
    const wxString folder = SizeFolder(root + "/" + family + "/" + set, large);
    if (folder.empty())
        return wxString();
    return ExistingFileOrEmpty(folder + "/" + iconName);
}

wxString GetFullOverlayFileName(const wxString& overlayName, const wxString& family, int corner,
                                bool large)
{
    if (!IsPlainName(overlayName) || !IsPlainName(family))
        return wxString();
    const wxString folder =
        SizeFolder(VxFamilyOverlaysFolder(gsStockIconsRootPathname + "/" + family), large);
    if (folder.empty())
        return wxString();
    wxString path = folder + "/" + overlayName;
    PositionVxvi(path, corner);
    return ExistingFileOrEmpty(path);
}

void SetOverlayNameFromPos(wxString& name, int corner)
{
    if (name.empty())
        return;
    for (int c = 1; c <= 4; ++c)
        name.Replace(wxString::Format(".%d.vxvi", c), ".vxvi");
    PositionVxvi(name, corner);
}

bool VxSmallOverlayFound(const wxString& overlayFile, const wxString& smallOverlayFile, int corner)
{
    if (overlayFile.empty() || corner < 1 || corner > 4)
        return true;
    if (smallOverlayFile.empty())
        return false;
    wxString folder, name, smallName;
    VxSplitPathName(overlayFile, folder, name);
    VxSplitPathName(smallOverlayFile, folder, smallName);
    if (name != smallName)
        return false;
    wxString placed = smallOverlayFile;
    SetOverlayNameFromPos(placed, corner);
    return VxFileExists(placed);
}

bool VxHasSmallComposition(const wxString& iconName, const wxString& overlayName,
                           const wxString& family, const wxString& set, int corner)
{
    if (GetFullIconFileName(iconName, family, set, false).empty())
        return false;
    if (overlayName.empty() || corner < 1 || corner > 4)
        return true;
    // Where the overlay has no drawing at all, neither variant carries it.
    return !GetFullOverlayFileName(overlayName, family, corner, false).empty() ||
           GetFullOverlayFileName(overlayName, family, corner, true).empty();
}

wxString MakeGeneratedIconName(const wxString& icon, const wxString& overlay)
{
    wxString name = wxFileName::StripExtension(icon);
    if (!overlay.empty())
        name += "-" + wxFileName::StripExtension(overlay);
    return name;
}

namespace {

// The last entry of a path and what comes before it; a path without "/" is
// all name.
void SplitLast(const wxString& path, wxString& folder, wxString& name)
{
    folder.clear();
    VxSplitPathName(path, folder, name);
}

} // namespace

void VxSplitLibraryIconPath(const wxString& path, wxString& icon, wxString& set,
                            wxString& family)
{
    wxString folder;
    SplitLast(path, folder, icon);
    wxString above;
    SplitLast(folder, above, set);
    if (set == "large") {
        folder = above;
        SplitLast(folder, above, set);
    }
    SplitLast(above, folder, family);
}
