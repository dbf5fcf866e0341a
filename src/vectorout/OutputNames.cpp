/*
 * Builds the names and paths under which a job's vector files are stored. VxVectorOutputBaseName
 * picks a name without checking it, and VxVectorOutputPath refuses it with an empty result if it
 * is not a plain folder entry, so callers must test for that.
 */
#include "vectorout/OutputNames.h"

#include "app/FilePaths.h"
#include "library/IconFileNames.h"

namespace {

// The file name without folder and without its last extension.
wxString NameWithoutExtension(const wxString& path)
{
    wxString folder;
    wxString name;
    VxSplitPathName(path, folder, name);
    // The search runs from the end: "a.b.svg" gives "a.b", and a name without a dot stays whole.
    const int dot = name.Find('.', true);
    if (dot != wxNOT_FOUND)
        name.Truncate(static_cast<size_t>(dot));
    return name;
}

} // namespace

wxString VxVectorOutputBaseName(const wxString& name, const wxString& iconFile,
                                const wxString& overlayFile, int corner)
{
    if (!name.empty())
        return name;

    // "home.o.svg" becomes "home.svg" and then "home", so both drawings share a base name.
    wxString icon = iconFile;
    icon.Replace(".o.vxvi", ".vxvi");
    icon.Replace(".o.svg", ".svg");
    wxString base = NameWithoutExtension(icon);
    if (!overlayFile.empty()) {
        wxString positioned = overlayFile;
        SetOverlayNameFromPos(positioned, corner);
        if (VxFileExists(positioned))
            base += "-" + NameWithoutExtension(positioned);
    }
    return base;
}

bool VxIsSafeOutputBaseName(const wxString& base)
{
    if (base.empty() || base == wxS(".") || base == wxS(".."))
        return false;
    for (wxString::const_iterator it = base.begin(); it != base.end(); ++it) {
        // The value is compared as a code point, so letters outside ASCII pass.
        const wxUniChar c = *it;
        if (c == '/' || c == '\\' || c.GetValue() < 0x20 || c.GetValue() == 0x7f)
            return false;
    }
    return true;
}

wxString VxVectorOutputPath(const wxString& folder, const wxString& base, const wxString& extension)
{
    if (!VxIsSafeOutputBaseName(base))
        return wxString();
    return folder + wxS("/") + base + extension;
}

wxString VxVariantFolder(const wxString& folder, bool large)
{
    return folder + (large ? wxS("/large") : wxS("/small"));
}
