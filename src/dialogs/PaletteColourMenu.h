#pragma once

// The pop-up menu the colour buttons open: a submenu per loaded palette
// (ids from ExportDialogRules.h), then "Choose Color..." (8000).

#include <wx/colour.h>

class wxMenu;

// Fills the menu from gaAcoPalettes: each palette a submenu of its entries
// (an entry without a name is a separator that still uses up its id), a
// separator after the first palette's submenu, and after the last one a
// separator and "Choose Color...". Palettes and entries beyond the id
// scheme's room are left out.
void VxFillPaletteColourMenu(wxMenu& menu);

// The palette colour a menu id stands for; false for an id of no loaded
// entry, of a separator or of "Choose Color...".
bool VxPaletteColourOfMenuId(int id, wxColour& colour);
