#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

// The file's modification time in whole seconds; invalid when its status
// cannot be read.
wxDateTime VxFileModificationTime(const wxString& path);
