/*
 * Converts colours to text and back; unreadable text gives the same result as a real black, so
 * callers cannot tell them apart.
 */
#include "library/SvgXmlEdit.h"

#include "render/CssColours.h"

wxString SvgColourText(unsigned char red, unsigned char green, unsigned char blue)
{
    return wxString::Format("#%02X%02X%02X", red, green, blue);
}

wxColour SvgReadColour(const wxString& text)
{
    vxCssColour colour;
    if (!text.empty() && vxParseCssColour(text.utf8_str(), &colour))
        return wxColour(colour.red, colour.green, colour.blue);
    return wxColour(0, 0, 0);
}
