#include "dialogs/CmdLineUsageDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/OptionGlobals.h"
#include "dialogs/DialogLook.h"
#include "dialogs/PageView.h"
#include "platform/ResourcesFolder.h"

wxString VxCmdLineUsagePagePath()
{
    return VxGetResourcesFolder() + "/usage.html";
}

wxString VxDarkCmdLineUsagePage(wxString text)
{
    static const char* const kSwaps[][2] = {
        {"background: #fafafb;", "background: #222;"},
        {"color: #000;", "color: #F0F0F0;"},
        {"COLOR: #111;", "color: #f0f0f0;"},
        {"color: #4a9cf8;", "color: #7accff;"},
        {"COLOR: #000099;", "COLOR: #9999E9;"},
        {"color: #3e8fe9;", "color: #6ebfff;"},
        {"color: #3F79B3;", "color: #5F99D3;"},
    };
    for (const auto& swap : kSwaps)
        text.Replace(swap[0], swap[1], true);
    return text;
}

vxCmdLineUsageDialog::vxCmdLineUsageDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _("Vendrum Emblemist - Command Line Usage"))
{
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(1, VxDialogScale(this, 10));
    left->Add(new wxStaticBitmap(this, wxID_ANY, VxLoadDialogPicture("button_question", 110),
                                 wxDefaultPosition, VxDialogSize(this, 110, 110)),
              0, wxLEFT | wxRIGHT | wxTOP, VxDialogScale(this, 20));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->SetMinSize(VxDialogSize(this, 350, 200));
    right->Add(1, VxDialogScale(this, 15));
    auto* heading = new wxStaticText(this, wxID_ANY, _("Command Line Usage"), wxDefaultPosition,
                                     VxDialogSize(this, 450, 35));
    heading->SetFont(VxDialogTitleFont(this));
    heading->SetForegroundColour(gPaneCaptionTextColor);
    right->Add(heading, 0, wxLEFT | wxBOTTOM, VxDialogScale(this, 5));
    right->Add(1, VxDialogScale(this, 4));

    const wxString path = VxCmdLineUsagePagePath();
    const wxSize viewSize = VxDialogSize(this, 900, 400);
    if (gInterfaceColorMode != 2) {
        m_pWebView = VxCreatePageView(this, VxPageAddress(path), nullptr, viewSize);
    } else {
        wxString text;
        if (VxReadPageFile(path, text)) {
            text = VxDarkCmdLineUsagePage(text);
            m_pWebView = VxCreatePageView(this, VxPageAddress(path), &text, viewSize);
        } else {
            m_pWebView = VxCreatePageView(this, wxString(), nullptr, viewSize);
        }
    }
    auto* viewRow = new wxBoxSizer(wxHORIZONTAL);
    viewRow->Add(m_pWebView, 0, wxRIGHT, VxDialogScale(this, 20));
    right->Add(viewRow, 0, wxEXPAND | wxLEFT | wxRIGHT, VxDialogScale(this, 5));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(1, 1, 1);
    auto* ok = new wxButton(this, wxID_OK, VxPaddedButtonLabel(_("Ok")));
    buttons->Add(ok, 0, wxALL, VxDialogScale(this, 5));
    buttons->Add(VxDialogScale(this, 10), 1);
    right->Add(buttons, 0, wxEXPAND | wxALL, VxDialogScale(this, 10));

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(left, 0, wxEXPAND | wxALL, 1);
    top->Add(right, 0, wxEXPAND | wxALL, 1);
    SetSizerAndFit(top);

    ok->SetDefault();
    SetEscapeId(wxID_OK);
    SetAffirmativeId(wxID_OK);
    m_pWebView->SetFocus();
}
