/*
 * Finds free names for numbered icon copies, writes the copies, and converts and tests names typed
 * for icons. VxNextFreeCopyName gives a path that VxWriteIconCopy can take as its target, and it
 * reads the library roots from the option globals, so these must be set before. The validity and
 * folder tests neither trim nor lower-case, which is left to VxTypedIconName.
 */
#include "browser/IconFileNaming.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include "app/FilePaths.h"
#include "app/OptionGlobals.h"
#include "library/SvgLoading.h"

wxString VxDuplicateBaseName(const wxString& name)
{
    // Searches from the end, so "arrow-left-2" is cut at its second dash and gives "arrow-left".
    const int dash = name.Find('-', true);
    if (dash == wxNOT_FOUND)
        return name;
    const size_t after = static_cast<size_t>(dash) + 1;
    if (after == name.length())
        return name.Left(static_cast<size_t>(dash));
    const wxUniChar next = name[after];
    if (next >= '0' && next <= '9')
        return name.Left(static_cast<size_t>(dash));
    return name;
}

bool VxNextFreeCopyName(const wxString& source, wxString& candidate, wxString& newSvgPath)
{
    // Cleared first, so both outputs are empty when false is returned.
    candidate.clear();
    newSvgPath.clear();
    wxString folder, file;
    VxSplitPathName(source, folder, file);
    // AfterLast returns the whole string when there is no dot, so a file named just "vxvi" would
    // pass without the second test.
    const bool stock = file.AfterLast('.') == "vxvi" && file.Contains(".");
    const wxString name = file.Contains(".") ? file.BeforeLast('.') : file;
    const wxString base = VxDuplicateBaseName(name);
    for (int n = 2; n < 256; ++n) {
        const wxString trial = wxString::Format("%s-%d", base, n);
        wxString svg = folder + "/" + trial + ".svg";
        wxString vxvi = folder + "/" + trial + ".vxvi";
        if (stock)
            svg = VxRedirectRelativePathname(svg, gsStockIconsRootPathname, gsCustomIconsRootPathname);
        else
            vxvi = VxRedirectRelativePathname(vxvi, gsCustomIconsRootPathname, gsStockIconsRootPathname);
        if (!VxFileExists(svg) && !VxFileExists(vxvi)) {
            candidate = trial;
            newSvgPath = svg;
            return true;
        }
    }
    return false;
}

bool VxWriteIconCopy(const wxString& source, const wxString& target)
{
    // Neither branch below is relied on to make the folder, and wxCopyFile does not.
    if (!VxEnsureFolderExists(VxGetDir(target)))
        return false;
    if (source.AfterLast('.') == "vxvi")
        return ExtractVxviToSvg(source, target);
    wxLogNull noLog;
    // The last argument lets an existing target be overwritten, so a caller that must keep it
    // needs a free name first.
    return wxCopyFile(source, target, true);
}

wxString VxTypedIconName(const wxString& typed)
{
    wxString name = typed;
    name.Trim(true).Trim(false);
    return name.Lower();
}

wxString VxDashedIconName(const wxString& name)
{
    wxString dashed = name;
    dashed.Replace(" ", "-");
    return dashed;
}

wxString VxIconDisplayName(const wxString& name)
{
    wxString shown = name;
    shown.Replace("-", " ");
    return shown;
}

bool VxIsValidIconName(const wxString& name)
{
    return !name.empty() && isValidRootFileName(name);
}

bool VxIconNameTaken(const wxString& folder, const wxString& name)
{
    const wxString dashed = VxDashedIconName(name);
    for (const wxString& candidate : {name + ".svg", dashed + ".svg", name + ".vxvi", dashed + ".vxvi"})
        if (VxFileExists(folder + "/" + candidate))
            return true;
    return false;
}

wxString VxRenameNumberFormat(size_t count)
{
    if (count < 10)
        return "%s-%d";
    if (count < 100)
        return "%s-%02d";
    if (count < 1000)
        return "%s-%03d";
    // The width is a minimum: number 10000 is written with all five digits.
    return "%s-%04d";
}
