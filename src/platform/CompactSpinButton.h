#pragma once

// GTK draws a spin button's arrows as two wide buttons beside the entry,
// wider than the small number fields of the program's dialogs. This gives a
// spin button slim arrow buttons and a tight entry, so the digits stay
// readable inside a field of about 55 x 24 pixels.

#include <wx/defs.h>

// Takes the toolkit's native handle of a spin control; false when it is no
// GTK spin button or there is no display.
bool VxMakeSpinButtonCompact(WXWidget widget);
