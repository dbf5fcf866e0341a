#pragma once

// Saving one composed icon as SVG code, XAML code or a bitmap into a file the
// user chooses; each save dialog remembers its folder in the configuration.
// The dialogs and the error message belong to the window layers, which
// install the real ones through vxSingleIconSaveUi; without one nothing is
// asked and nothing is saved.

#include <wx/image.h>
#include <wx/string.h>

#include "render/RasterFileDetails.h"

class wxWindow;

class vxSingleIconSaveUi {
public:
    virtual ~vxSingleIconSaveUi() = default;
    // A modal save dialog with overwrite prompt (null parent: the main
    // window). True with the chosen path and the dialog's folder; false when
    // the user cancels.
    virtual bool ChooseSaveFile(wxWindow* parent, const wxString& title, const wxString& folder,
                                const wxString& defaultName, const wxString& filter,
                                wxString& path, wxString& chosenFolder) = 0;
    // An error message box (OK, error icon).
    virtual void ShowError(const wxString& message) = 0;
};

// Installs the dialogs (not owned; null removes them).
void VxSetSingleIconSaveUi(vxSingleIconSaveUi* ui);

// True when the file was written whole. A file that cannot be written shows
// "Cannot create file "<path>"." and gives false, leaving no partial file.
// The text is written as UTF-8 without byte-order mark.
bool SaveAsSVG(wxString text, wxString defaultName, wxWindow* parent);
bool SaveAsXAML(wxString text, wxString defaultName, wxWindow* parent);

// The format follows the path's last four characters, case-sensitively:
// ".bmp" BMP, ".jpg" JPEG (flattened onto the details' JPEG background),
// anything else PNG; at the details' ppi and BMP header version.
bool SaveAsBitmap(wxImage image, wxString defaultName, wxWindow* parent,
                  const vxRasterFileDetails& details);
