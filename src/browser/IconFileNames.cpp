/*
 * Works out the file names for copies and renames of icons. VxFreeDuplicateName puts numbers
 * behind the name that VxDuplicateBaseName cuts down, and VxDuplicatePath says where each SVG
 * would go. The roots come in as arguments. Nothing is created on disk, so a free name is not
 * reserved.
 */
#include "browser/IconFileNames.h"

#include "app/FilePaths.h"
#include "browser/SmallTwins.h"
#include "render/IconFileTypes.h"

wxString VxDuplicateBaseName(const wxString& name)
{
    const size_t dash = name.find_last_of('-');
    if (dash == wxString::npos)
        return name;
    // Tested first, so that the index below stays inside the name.
    if (dash + 1 == name.length())
        return name.substr(0, dash);
    const wxUniChar next = name[dash + 1];
    if (next >= '0' && next <= '9')
        return name.substr(0, dash);
    return name;
}

bool VxIsStockIconFile(const wxString& path)
{
    const wxString name = path.AfterLast('/');
    return name.Contains(".") && name.AfterLast('.') == "vxvi";
}

bool VxIsEditableIcon(const wxString& path)
{
    return VxFileExists(path) && DetermineImageType(path) != vxIMAGE_TYPE_VXVI;
}

wxString VxDuplicatePath(const wxString& source, const wxString& candidate,
                         const wxString& stockRoot, const wxString& customRoot)
{
    const wxString path = VxGetDir(source) + "/" + candidate + ".svg";
    if (VxIsStockIconFile(source))
        return VxRedirectRelativePathname(path, stockRoot, customRoot);
    return path;
}

wxString VxFreeDuplicateName(const wxString& source, const wxString& stockRoot,
                             const wxString& customRoot)
{
    const wxString folder = VxGetDir(source);
    const wxString base = VxDuplicateBaseName(VxIconBaseName(source));
    const bool stock = VxIsStockIconFile(source);
    for (int n = 2; n <= 255; ++n) {
        const wxString candidate = wxString::Format("%s-%d", base, n);
        const wxString svg = VxDuplicatePath(source, candidate, stockRoot, customRoot);
        wxString compressed = folder + "/" + candidate + ".vxvi";
        // The compressed icons are looked for in the stock tree, where a stock source already
        // lies, so only a path beside a user's icon has to be moved.
        if (!stock)
            compressed = VxRedirectRelativePathname(compressed, customRoot, stockRoot);
        if (!VxFileExists(svg) && !VxFileExists(compressed))
            return candidate;
    }
    return wxString();
}

wxString VxDashedIconName(const wxString& typed)
{
    wxString name = typed;
    name.Replace(" ", "-");
    return name;
}

wxString VxDisplayedIconName(const wxString& name)
{
    wxString shown = name;
    shown.Replace("-", " ");
    return shown;
}

bool VxIsValidIconName(const wxString& typed)
{
    return !typed.empty() && isValidRootFileName(typed);
}

bool VxIsIconNameTaken(const wxString& folder, const wxString& typed)
{
    const wxString dashed = VxDashedIconName(typed);
    // For "home page" this tests "home page" and "home-page" with both extensions, so a file
    // stored with a blank also counts.
    for (const wxString& name : {typed, dashed})
        for (const char* extension : {".svg", ".vxvi"})
            if (VxFileExists(folder + "/" + name + extension))
                return true;
    return false;
}

// The zeros keep numbered names in order when sorted as text: with 12 icons, "-02" comes before
// "-10".
wxString VxRenameNumberFormat(size_t count)
{
    if (count < 10)
        return "%s-%d";
    if (count < 100)
        return "%s-%02d";
    if (count < 1000)
        return "%s-%03d";
    return "%s-%04d";
}
