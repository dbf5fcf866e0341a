#include "library/SvgXmlEdit.h"

wxString SvgColourText(unsigned char red, unsigned char green, unsigned char blue)
{
    return wxString::Format("#%02X%02X%02X", red, green, blue);
}
