#pragma once

// The image page of one size variant in a property sheet: the SVG and XAML
// code with copy and save buttons, a preview over the pixel grid magnified to
// about 128 pixels and the copy and save buttons of the bitmap at 1:1, 2:1
// and 10:1. The sheet binds the buttons (ids 1006 to 1015 on the large or
// only page, 1016 to 1025 on the small one) to its image commands.

class wxBitmap;
class wxPanel;
class wxStaticBitmap;
class wxTextCtrl;
class wxWindow;
class vxIconImageSource;

// Where the two sheets' pages differ.
struct vxImagePageLook {
    int spacerHeight = 20;       // beside the code buttons
    int previewBorder = 20;
    int svgSaveSpaces = 3;       // blanks each side of the SVG group's save label
};

// The controls a sheet that updates its pages keeps (owned by the page).
struct vxImagePageControls {
    wxPanel* page = nullptr;
    wxTextCtrl* svgCode = nullptr;
    wxTextCtrl* xamlCode = nullptr;
    wxStaticBitmap* preview = nullptr;
};

// Builds the page of the variant as a child of the book; the caller adds it.
vxImagePageControls VxCreateImagePage(wxWindow* book, const vxIconImageSource& source, bool large,
                                      const vxImagePageLook& look);

// The variant's preview as the image page shows it.
wxBitmap VxMakeImagePagePreview(const vxIconImageSource& source, bool large);
