/*
 * Gathers a folder's palettes into a list that owns them. LoadPalettesFromFolder empties the list,
 * tries the default palette, then reads each candidate into a fresh object that joins the list
 * only when its loader accepts it. LoadPalettes does this once for the global list.
 */
#include "ui/ColourPalette.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "app/FolderOptions.h"

ArrayOfAcoPalette gaAcoPalettes;

namespace {

const char* const kDefaultPaletteName = "_default.vxpal";

} // namespace

vxAcoPalette::vxAcoPalette(const wxString& name) : m_sName(name) {}

void vxAcoPalette::AddColor(const wxColour& colour, const wxString& name)
{
    // Colour and name are appended together, so one index serves both arrays.
    m_aColors.push_back(std::make_unique<wxColour>(colour));
    m_saColorNames.Add(name);
}

void LoadPalettesFromFolder(const wxString& folder, ArrayOfAcoPalette& palettes)
{
    palettes.Clear();
    auto defaultPalette = std::make_unique<vxAcoPalette>(wxString());
    if (defaultPalette->LoadPaletteVXPAL(folder + "/" + kDefaultPaletteName))
        palettes.Add(defaultPalette.release());

    // A missing or unreadable folder lists nothing.
    wxLogNull quiet;
    if (!wxDirExists(folder))
        return;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return;
    wxString name;
    for (bool more = dir.GetFirst(&name, "*.*", wxDIR_FILES); more; more = dir.GetNext(&name)) {
        // Already tried above; without this it could be listed twice.
        if (name == kDefaultPaletteName)
            continue;
        const wxString path = folder + "/" + name;
        auto palette = std::make_unique<vxAcoPalette>(wxString());
        bool accepted = false;
        if (path.Contains(".aco"))
            accepted = palette->LoadPaletteACO(path);
        else if (path.Contains(".vxpal"))
            accepted = palette->LoadPaletteVXPAL(path);
        // A rejected palette is freed here, along with entries read before the failure.
        if (accepted)
            palettes.Add(palette.release());
    }
}

void LoadPalettes()
{
    static bool gbPalettesLoaded = false;
    if (gbPalettesLoaded)
        return;
    // Set before loading, so a fruitless load is not repeated either.
    gbPalettesLoaded = true;
    LoadPalettesFromFolder(gsColorPalettesDir, gaAcoPalettes);
}
