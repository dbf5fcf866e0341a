#pragma once

// The full paths behind the icon pane and the overlay pane: the icons of the
// selected tree node and the overlays of its family, each with its small
// twins. The small lists are empty when the set (or the family's overlays)
// has no "small" folder; a consumer pairs large and small entries only when
// both lists are equally long.

#include <wx/arrstr.h>

extern wxArrayString gsaIconFiles;           // icons in display order
extern wxArrayString gsaSmallIconFiles;      // their small twins, index for index
extern wxArrayString gsaOverlayFiles;        // overlays without corner number, sorted
extern wxArrayString gsaSmallOverlayFiles;   // their small twins
