#pragma once

// The routines every window builds its menu items with (other than
// separators and submenu entries).

#include <wx/bmpbndl.h>
#include <wx/colour.h>
#include <wx/string.h>

class wxMenu;

void AppendMenuItem(wxMenu* menu, int id, const wxString& label);

// Menus of this platform show no images beside their items: the icon is
// accepted and left unattached.
void AppendMenuItemWithIcon(wxMenu* menu, int id, const wxString& label, wxBitmapBundle& icon);

// An item showing a 30 x 14 swatch of the colour.
void AppendMenuItemWithPaletteColor(wxMenu* menu, int id, const wxString& label, wxColour colour);
