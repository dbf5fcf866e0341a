/*
 * Saves one icon as text or bitmap: ChooseFile asks for the path through the installed gSaveUi,
 * the data is written, and ReportFailure shows an error if that fails. The dialog must be
 * installed before a save can succeed. The last folder passes through gAppConfig, which may be
 * null; then it is simply not remembered.
 */
#include "library/SingleIconSaving.h"

#include <wx/fileconf.h>
#include <wx/intl.h>

#include "app/ConfigStore.h"
#include "app/ReplacingFile.h"
#include "render/ImageCompositing.h"
#include "render/ImageSaving.h"

namespace {

// Borrowed pointer, so its owner must clear it through VxSetSingleIconSaveUi before destroying the
// object.
vxSingleIconSaveUi* gSaveUi = nullptr;

// title and filter hold untranslated text. wxTRANSLATE only marks it for the catalogue, and
// ChooseFile translates it at each use, so the constants do not depend on the language being set
// up when they are initialised.
struct SaveKind {
    const char* title;
    const char* key;
    const char* filter;
};

const SaveKind kSvg = {wxTRANSLATE("Save as SVG"), "Folders/SaveAsSvg",
                       wxTRANSLATE("SVG files (*.svg)|*.svg")};
const SaveKind kXaml = {wxTRANSLATE("Save as XAML"), "Folders/SaveAsXaml",
                        wxTRANSLATE("XAML files (*.xaml)|*.xaml")};
const SaveKind kBitmap = {wxTRANSLATE("Save as Bitmap"), "Folders/SaveAsBitmap",
                          wxTRANSLATE("PNG images (*.png)|*.png|BMP images (*.bmp)|*.bmp|"
                                      "JPEG images (*.jpg)|*.jpg")};

// Asks for the file and remembers the chosen folder; false when there is no
// dialog or the user cancels (the key then keeps its value).
bool ChooseFile(const SaveKind& kind, const wxString& defaultName, wxWindow* parent,
                wxString& path)
{
    if (!gSaveUi)
        return false;
    // Stays empty when there is no configuration or no stored folder.
    wxString folder;
    if (gAppConfig)
        gAppConfig->Read(kind.key, &folder);
    wxString chosenFolder;
    if (!gSaveUi->ChooseSaveFile(parent, wxGetTranslation(kind.title), folder, defaultName,
                                 wxGetTranslation(kind.filter), path, chosenFolder))
        return false;
    // The folder is stored as soon as the user confirms, so it is remembered even if writing the
    // file fails afterwards.
    if (gAppConfig)
        gAppConfig->Write(kind.key, chosenFolder);
    return true;
}

// Returns false in every case, so a caller can report and fail in one statement.
bool ReportFailure(const wxString& path)
{
    if (gSaveUi)
        gSaveUi->ShowError(wxString::Format(_("Cannot create file \"%s\"."), path));
    return false;
}

bool SaveText(const SaveKind& kind, const wxString& text, const wxString& defaultName,
              wxWindow* parent)
{
    wxString path;
    if (!ChooseFile(kind, defaultName, parent, path))
        return false;
    if (!VxWriteUtf8TextFile(path, text))
        return ReportFailure(path);
    return true;
}

} // namespace

void VxSetSingleIconSaveUi(vxSingleIconSaveUi* ui)
{
    gSaveUi = ui;
}

bool SaveAsSVG(wxString text, wxString defaultName, wxWindow* parent)
{
    return SaveText(kSvg, text, defaultName, parent);
}

bool SaveAsXAML(wxString text, wxString defaultName, wxWindow* parent)
{
    return SaveText(kXaml, text, defaultName, parent);
}

bool SaveAsBitmap(wxImage image, wxString defaultName, wxWindow* parent,
                  const vxRasterFileDetails& details)
{
    wxString path;
    if (!ChooseFile(kBitmap, defaultName, parent, path))
        return false;

    // Four characters include the point only for three-letter extensions: "a.jpeg" yields "jpeg",
    // matches nothing and is written as PNG under that name.
    const wxString extension = path.Right(4);
    wxBitmapType type = wxBITMAP_TYPE_PNG;
    if (extension == ".bmp") {
        type = wxBITMAP_TYPE_BMP;
    } else if (extension == ".jpg") {
        type = wxBITMAP_TYPE_JPEG;
        // JPEG has no alpha channel, so the image is merged with the background colour before it
        // is saved.
        if (image.IsOk())
            ConvertTo24bppImage(image, details.jpegBackground);
    }
    // A BMP gets no resolution options here; its ppi travels only as an argument of SaveImage.
    if (image.IsOk() && type != wxBITMAP_TYPE_BMP) {
        image.SetOption(wxIMAGE_OPTION_RESOLUTIONUNIT, wxIMAGE_RESOLUTION_INCHES);
        image.SetOption(wxIMAGE_OPTION_RESOLUTIONX, details.ppi);
        image.SetOption(wxIMAGE_OPTION_RESOLUTIONY, details.ppi);
    }
    // An invalid image is caught only here, after the dialog, so the user sees the error message.
    // The order of the test keeps such an image from reaching SaveImage.
    if (!image.IsOk() || !SaveImage(image, path, type, details.ppi, details.bmpHeaderV4))
        return ReportFailure(path);
    return true;
}
