#pragma once

#include <wx/font.h>

// The bold and normal interface fonts; the main window sets them for the
// run before it builds its panes (invalid until then).
extern wxFont gBoldFont;
extern wxFont gNormalFont;
// The font of the main window's pane captions, set when the main window
// styles its panes (invalid until then); the owner-drawn buttons build their
// fonts from it.
extern wxFont gPaneCaptionFont;

// Gives the font the interface face "Helvetica", or the default family when
// the system has no such face.
void VxSetFontFaceName(wxFont& font);

// The same with the face "Courier", falling back to the teletype family.
void VxSetFontFaceNameMono(wxFont& font);
