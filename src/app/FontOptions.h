#pragma once

// The icon font's options: the font's name, the code of its first glyph
// and whether a style sheet goes with it ("Options/Export/...").
// Defined with their built-in values in OptionGlobals.cpp.

#include <wx/string.h>

extern wxString gsFontName;
extern wxString gsFontCharStartIndex;
extern bool gbCreateCss;
