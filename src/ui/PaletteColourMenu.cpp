/*
 * Builds the palette colour menu and turns a chosen id back into a colour. Both directions rely on
 * the same id arithmetic and on PalettesOffered, so they must change together. Nothing is
 * remembered between them: an id is decoded against gaAcoPalettes as it stands at that moment, so
 * the palettes must stay the same while a menu is in use.
 */
#include "ui/PaletteColourMenu.h"

#include <algorithm>

#include <wx/menu.h>

#include "ui/ColourPalette.h"
#include "ui/MenuItems.h"

namespace {

constexpr int kEntriesPerPalette = 100;

size_t PalettesOffered(const vxPaletteMenuIds& ids)
{
    // With first 1000 and last 1250 this gives 2, so ids 1000 to 1199 are in use.
    const int blocks = (ids.last - ids.first) / kEntriesPerPalette;
    // A negative quotient is raised to 0 before it could turn into a huge unsigned count.
    return std::min<size_t>(gaAcoPalettes.GetCount(), blocks > 0 ? blocks : 0);
}

// Names and colours are separate arrays, so a named entry may have a null colour or none; it then
// yields an invalid wxColour.
wxColour EntryColour(const vxAcoPalette& palette, size_t entry)
{
    return entry < palette.m_aColors.size() && palette.m_aColors[entry]
               ? *palette.m_aColors[entry]
               : wxColour();
}

} // namespace

void VxFillPaletteColourMenu(wxMenu& menu, const vxPaletteMenuIds& ids)
{
    const size_t palettes = PalettesOffered(ids);
    for (size_t p = 0; p < palettes; ++p) {
        const vxAcoPalette& palette = gaAcoPalettes[p];
        auto* submenu = new wxMenu;
        // Without the cap, entry 100 would take the first id of the next palette.
        const size_t entries =
            std::min<size_t>(palette.m_saColorNames.GetCount(), kEntriesPerPalette);
        for (size_t e = 0; e < entries; ++e) {
            const int id = ids.first + kEntriesPerPalette * static_cast<int>(p) + static_cast<int>(e);
            if (id == ids.choose)
                continue;
            const wxString& name = palette.m_saColorNames[e];
            if (name.empty()) {
                submenu->AppendSeparator();
                continue;
            }
            AppendMenuItemWithPaletteColor(submenu, id, name, EntryColour(palette, e));
        }
        menu.AppendSubMenu(submenu, palette.m_sName);
        if (p == 0 && palettes > 1)
            menu.AppendSeparator();
    }
    menu.AppendSeparator();
    AppendMenuItem(&menu, ids.choose, _("Choose Color..."));
}

bool VxPaletteColourOfMenuId(int id, const vxPaletteMenuIds& ids, wxColour& colour)
{
    if (id < ids.first || id > ids.last || id == ids.choose)
        return false;
    const size_t p = static_cast<size_t>((id - ids.first) / kEntriesPerPalette);
    const size_t e = static_cast<size_t>((id - ids.first) % kEntriesPerPalette);
    if (p >= PalettesOffered(ids))
        return false;
    const vxAcoPalette& palette = gaAcoPalettes[p];
    if (e >= palette.m_saColorNames.GetCount() || palette.m_saColorNames[e].empty())
        return false;
    // An entry without a colour still counts as found: the result is true and the colour invalid.
    colour = EntryColour(palette, e);
    return true;
}
