#pragma once

// The offer of the maker's SVG editor, Pathquill, shown when the user asks
// for it and it is not installed: a picture, three short paragraphs about
// the editor, a download button and Close. The caller opens the product
// page when the answer is kEditorOfferDownload.

#include <functional>

#include <wx/dialog.h>

// Answers of ShowModal: the download button, or Close (also Escape and the
// close box), which is the toolkit's OK id.
constexpr int kEditorOfferDownload = 1000;
constexpr int kEditorOfferClose = wxID_OK;

class vxEditWithPathquillDialog : public wxDialog {
public:
    explicit vxEditWithPathquillDialog(wxWindow* parent);

private:
    void OnDownloadPathquill(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};

// Builds the dialog over the parent (null: the main window), centres it on
// the screen, shows it modally and returns its answer.
int VxShowEditWithPathquillDialog(wxWindow* parent);

// Test seam: answers (kEditorOfferDownload or kEditorOfferClose) in place of
// the window. An empty function removes the responder.
using vxEditorOfferResponder = std::function<int(wxWindow* parent)>;
void VxSetEditorOfferResponder(vxEditorOfferResponder responder);
