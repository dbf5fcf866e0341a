#pragma once

#include <wx/colour.h>

// Longest list AddColorToRecents leaves; a longer list loaded from the
// configuration shrinks by one entry per call.
constexpr size_t kMaxRecentColors = 44;

// Puts the colour at the front of gRecentColors, removing an equal entry
// further down; drops the last entry when the list grew past the limit.
void AddColorToRecents(const wxColour& colour);
