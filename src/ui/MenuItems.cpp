/*
 * Builds menu items and appends them to a menu, which takes ownership of each item.
 */
#include "ui/MenuItems.h"

#include <wx/menu.h>

#include "ui/ColourSwatchBitmaps.h"

void AppendMenuItem(wxMenu* menu, int id, const wxString& label)
{
    menu->Append(new wxMenuItem(menu, id, label, wxString(), wxITEM_NORMAL, nullptr));
}

void AppendMenuItemWithIcon(wxMenu* menu, int id, const wxString& label, wxBitmapBundle& /*icon*/)
{
    AppendMenuItem(menu, id, label);
}

void AppendMenuItemWithPaletteColor(wxMenu* menu, int id, const wxString& label, wxColour colour)
{
    auto* item = new wxMenuItem(menu, id, label, wxString(), wxITEM_NORMAL, nullptr);
    // The bitmap is set before the item is appended, as the toolkit requires. Bitmap and bundle
    // use the same size, so scale 1 keeps the swatch's dimensions.
    item->SetBitmap(BitmapBundleFromBitmap(CreateColorBitmap(colour, 30, 14), 30, 14));
    menu->Append(item);
}
