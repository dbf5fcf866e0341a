#pragma once

// The look the icon property sheets share: a tabbed book drawn by the
// program's tab art, the light or dark interface's backgrounds and the bold
// font of their group captions.

#include <wx/font.h>

class wxAuiNotebook;
class wxPropertySheetDialog;
class wxWindow;

// The sheets' book control: tabs on top with scroll buttons (not movable,
// splittable or closable), laid out automatically and fitted to the current
// page; recorded as the dialog's book control.
wxAuiNotebook* VxCreateSheetBook(wxPropertySheetDialog* sheet);

// The program's tab art and the backgrounds of the interface mode: notebook
// (30,30,30) and dialog (40,40,40) when dark, else (250,250,250) and
// (230,230,230).
void VxApplySheetLook(wxPropertySheetDialog* sheet);

// The window's font in bold, made on first use and kept for the run (made
// again only when it is not valid).
const wxFont& VxSheetBoldFont(const wxWindow* window);

class wxSizer;

// The captions under a General page's previews, added to the sizer: "Large
// Image" (or "Image" without a small variant) and "Small Image" in bold, and
// under each "aligned on NxN grid"; centred over columns 320 and 160 wide,
// with the given border on either side, the grid lines gridHeight high.
void VxAddPreviewCaptions(wxWindow* page, wxSizer* sizer, bool hasSmall, int largeSize,
                          int smallSize, int border, int gridHeight);
