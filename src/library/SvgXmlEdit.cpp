#include "library/SvgXmlEdit.h"

wxString SvgColourText(unsigned char red, unsigned char green, unsigned char blue)
{
    return wxString::Format("#%02X%02X%02X", red, green, blue);
}

wxColour SvgReadColour(const wxString& text)
{
    wxColour colour;
    if (!text.empty() && colour.Set(text) && colour.IsOk())
        return wxColour(colour.Red(), colour.Green(), colour.Blue());
    return wxColour(0, 0, 0);
}
