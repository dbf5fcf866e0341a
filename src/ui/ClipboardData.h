#pragma once

class wxDataObject;

// Gives the clipboard one data object, taking it over, and flushes it so the
// content outlives the program. False, with the data object freed, when the
// clipboard cannot be opened.
bool VxPutOnClipboard(wxDataObject* data);
