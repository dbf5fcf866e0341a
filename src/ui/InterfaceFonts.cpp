/*
 * Holds the shared interface fonts and sets a face by name, falling back to a family when that
 * fails.
 */
#include "ui/InterfaceFonts.h"

wxFont gBoldFont;
wxFont gNormalFont;
wxFont gPaneCaptionFont;

void VxSetFontFaceName(wxFont& font)
{
    if (!font.SetFaceName("Helvetica"))
        font.SetFamily(wxFONTFAMILY_DEFAULT);
}

void VxSetFontFaceNameMono(wxFont& font)
{
    if (!font.SetFaceName("Courier"))
        font.SetFamily(wxFONTFAMILY_TELETYPE);
}
