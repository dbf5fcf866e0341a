#pragma once

#include <wx/dynarray.h>
#include <wx/image.h>

// The renders of one icon at its sizes, handed to the ICO and ICNS writers.
// An image added by pointer belongs to the array; one added by value is
// copied; the array deletes its images when cleared or destroyed.
WX_DECLARE_OBJARRAY(wxImage, ArrayOfImages);
