/*
 * Puts one object on the clipboard; SetData takes ownership, so only the failed-open path deletes
 * it.
 */
#include "ui/ClipboardData.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

bool VxPutOnClipboard(wxDataObject* data)
{
    if (!wxTheClipboard->Open()) {
        delete data;
        return false;
    }
    wxTheClipboard->Clear();
    wxTheClipboard->SetData(data);
    wxTheClipboard->Flush();
    wxTheClipboard->Close();
    return true;
}
