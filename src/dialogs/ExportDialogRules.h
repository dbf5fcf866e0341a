#pragma once

// The export dialog's rules that need no window: the custom image sizes and
// the palette menu's ids.

#include <wx/dynarray.h>

// What adding a custom size did.
enum class vxCustomSizeAddition { Added, Standard, Duplicate };

// Adds `size` to `sizes` (kept ascending) unless it is one of the standard
// sizes the dialog has a box for, or already listed.
vxCustomSizeAddition VxAddCustomSize(wxArrayInt& sizes, int size);

// The line selected after removing line `removed` of a list of `count`
// lines: the same position, or the new last line; -1 when none is left.
int VxLineAfterRemoval(int removed, int count);

// Palette menu ids: palette p, entry c is 7001 + 100 x p + c; 8000 is
// "Choose Color...". Only palettes 0 to 9 and entries 0 to 98 have an id, so
// that every id decodes back to its entry.
constexpr int kVxPaletteMenuFirstId = 7001;
constexpr int kVxChooseColorMenuId = 8000;
constexpr int kVxPaletteMenuPalettes = 10;
constexpr int kVxPaletteMenuEntries = 99;

bool VxHasPaletteMenuId(int palette, int entry);
int VxPaletteMenuId(int palette, int entry);
// Decodes an id of the range 7001 to 8001; false outside it or for 8000.
bool VxDecodePaletteMenuId(int id, int& palette, int& entry);
