#pragma once

// The last drawing this thread failed to load and why: the writers that
// compose drawings name it in their failure, so a report says which file
// was refused ("too deeply nested", "not an SVG drawing"...).

#include <wx/string.h>

struct vxSvgLoadFailure {
    wxString file;
    wxString reason; // "" when no load failed since the last clear
};

vxSvgLoadFailure VxLastSvgLoadFailure();
void VxClearSvgLoadFailure();
// Records a failure met outside the loading of a drawing: a drawing that
// was loaded but could not be used, or one refused while it was measured.
void VxNoteSvgLoadFailure(const wxString& file, const wxString& reason);
