#pragma once

// The program's clipboard and drag-and-drop object for collection, icon and
// overlay XML. Its preferred format is the program's own "VXEMDataFormat",
// but it offers and accepts the formats of the toolkit's text object, so the
// XML travels as plain Unicode text and other programs can read it.

#include <wx/dataobj.h>

class MyDataFormat : public wxDataFormat {
public:
    explicit MyDataFormat(const wxString& id) : wxDataFormat(id) {}
};

// The one format object, id "VXEMDataFormat".
extern const MyDataFormat myDataFormat;

class wxEMDataObject : public wxTextDataObject {
public:
    explicit wxEMDataObject(const wxString& text = wxString());
    ~wxEMDataObject() override;

    // GTK's text object lists its own format first, which would put only the
    // program's format and the locale's text on the clipboard; the list is
    // Unicode text then plain text, as elsewhere.
    size_t GetFormatCount(Direction dir = Get) const override;
    void GetAllFormats(wxDataFormat* formats, Direction dir = Get) const override;
};
