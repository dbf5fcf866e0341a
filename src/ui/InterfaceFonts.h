#pragma once

#include <wx/font.h>

// The interface's bold and normal fonts, made by the main window before any
// pane or dialog opens; not yet valid before that.
extern wxFont gBoldFont;
extern wxFont gNormalFont;

// Gives the font the interface face "Helvetica", or the default family when
// the system has no such face.
void VxSetFontFaceName(wxFont& font);

// The same with the face "Courier", falling back to the teletype family.
void VxSetFontFaceNameMono(wxFont& font);
