#pragma once

// Light and dark variants of toolbar images.

#include <wx/bmpbndl.h>

// True in the dark interface.
bool isUIDarkMode();

// Replaces the bundle by one bitmap at its default size in the dark
// interface's colours; an invalid bundle is left alone.
void VxMakeDarkModeAppIcon(wxBitmapBundle& bundle);
void VxMakeDarkModeDPIAwareAppIcon(wxBitmapBundle& bundle);

// The greyed, faded variant for disabled buttons (one bitmap at the default
// size); a copy of the input when it has no valid default bitmap.
wxBitmapBundle VxMakeDisabledAppIcon(const wxBitmapBundle& bundle);
