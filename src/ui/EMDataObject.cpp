/*
 * Gives a text object the program's own format while listing two standard text formats for
 * transfer.
 */
#include "ui/EMDataObject.h"

const MyDataFormat myDataFormat("VXEMDataFormat");

wxEMDataObject::wxEMDataObject(const wxString& text) : wxTextDataObject(text)
{
    SetFormat(myDataFormat);
}

wxEMDataObject::~wxEMDataObject() = default;

size_t wxEMDataObject::GetFormatCount(Direction WXUNUSED(dir)) const
{
    // Must equal the number of entries GetAllFormats writes, because callers size their array by
    // it.
    return 2;
}

void wxEMDataObject::GetAllFormats(wxDataFormat* formats, Direction WXUNUSED(dir)) const
{
    formats[0] = wxDataFormat(wxDF_UNICODETEXT);
    formats[1] = wxDataFormat(wxDF_TEXT);
}
