#pragma once

#include <wx/font.h>

// Gives the font the interface face "Helvetica", or the default family when
// the system has no such face.
void VxSetFontFaceName(wxFont& font);

// The same with the face "Courier", falling back to the teletype family.
void VxSetFontFaceNameMono(wxFont& font);
