#pragma once

// The pop-up menu a colour button opens: a submenu per loaded palette, then
// "Choose Color...". Each window has its own id range for the entries.

#include <wx/colour.h>

class wxMenu;

// Entry e of palette p has the id first + 100 x p + e. Only the palettes
// whose whole block lies below last are offered, and the id of "Choose
// Color...", where it falls inside a block, is left out of it.
struct vxPaletteMenuIds {
    int first;
    int last;
    int choose;
};

// Fills the menu from gaAcoPalettes: each palette a submenu of its entries
// (an entry without a name is a separator that still uses up its id), a
// separator after the first palette's submenu when more follow, then a
// separator and "Choose Color...".
void VxFillPaletteColourMenu(wxMenu& menu, const vxPaletteMenuIds& ids);

// The palette colour a menu id stands for; false for an id of no offered
// entry, of a separator or of "Choose Color...".
bool VxPaletteColourOfMenuId(int id, const vxPaletteMenuIds& ids, wxColour& colour);
