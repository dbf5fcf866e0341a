/*
 * Fills the colour menu with a submenu for each palette that has ids, and turns a chosen id back
 * into its colour. Both directions number entries by their position in gaAcoPalettes, so the
 * palettes must not change between filling the menu and decoding its choice.
 */
#include "dialogs/PaletteColourMenu.h"

#include <wx/menu.h>

#include "dialogs/ExportDialogRules.h"
#include "ui/ColourPalette.h"
#include "ui/MenuItems.h"

namespace {

wxColour EntryColour(const vxAcoPalette& palette, size_t entry)
{
    // A missing colour gives an invalid wxColour, so a lookup can succeed with a colour whose IsOk
    // is false.
    return palette.m_aColors[entry] ? *palette.m_aColors[entry] : wxColour();
}

} // namespace

void VxFillPaletteColourMenu(wxMenu& menu)
{
    for (size_t p = 0; p < gaAcoPalettes.GetCount(); ++p) {
        const vxAcoPalette& palette = gaAcoPalettes[p];
        if (!VxHasPaletteMenuId(static_cast<int>(p), 0))
            break;
        auto* submenu = new wxMenu;
        for (size_t c = 0; c < palette.m_saColorNames.size(); ++c) {
            if (!VxHasPaletteMenuId(static_cast<int>(p), static_cast<int>(c)))
                break;
            const wxString& name = palette.m_saColorNames[c];
            // An empty name becomes a separator but keeps its position: with names at 0 and 2
            // only, the ids of palette 0 are 7001 and 7003.
            if (name.empty()) {
                submenu->AppendSeparator();
                continue;
            }
            AppendMenuItemWithPaletteColor(submenu,
                                           VxPaletteMenuId(static_cast<int>(p), static_cast<int>(c)),
                                           name, EntryColour(palette, c));
        }
        menu.AppendSubMenu(submenu, palette.m_sName);
        if (p == 0)
            menu.AppendSeparator();
    }
    menu.AppendSeparator();
    AppendMenuItem(&menu, kVxChooseColorMenuId, _("Choose Color..."));
}

bool VxPaletteColourOfMenuId(int id, wxColour& colour)
{
    int p = 0;
    int c = 0;
    // Id 7100 decodes to entry 99, which no menu item has, so the second check rejects it.
    if (!VxDecodePaletteMenuId(id, p, c) || !VxHasPaletteMenuId(p, c) ||
        static_cast<size_t>(p) >= gaAcoPalettes.GetCount())
        return false;
    const vxAcoPalette& palette = gaAcoPalettes[static_cast<size_t>(p)];
    if (static_cast<size_t>(c) >= palette.m_aColors.size() || palette.m_saColorNames[c].empty())
        return false;
    colour = EntryColour(palette, static_cast<size_t>(c));
    return true;
}
