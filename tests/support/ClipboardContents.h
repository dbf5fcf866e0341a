#pragma once

// Reading and filling the clipboard in-process, for tests of copy commands
// (the test display has no clipboard manager to ask).

#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/image.h>

inline wxString ClipboardText()
{
    wxString text;
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
            text = data.GetText();
        wxTheClipboard->Close();
    }
    return text;
}

inline wxImage ClipboardImage()
{
    wxImage image;
    if (wxTheClipboard->Open()) {
        wxBitmapDataObject data;
        if (wxTheClipboard->IsSupported(wxDF_BITMAP) && wxTheClipboard->GetData(data))
            image = data.GetBitmap().ConvertToImage();
        wxTheClipboard->Close();
    }
    return image;
}

inline void PutText(const wxString& text)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->Clear();
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}
