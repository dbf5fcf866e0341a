#include "dialogs/WhatsNewDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/HtmlLanguageBlocks.h"
#include "app/OptionGlobals.h"
#include "dialogs/DialogLook.h"
#include "dialogs/PageView.h"
#include "platform/ResourcesFolder.h"

wxString VxWhatsNewPagePath()
{
    return VxGetResourcesFolder() + "/whatsnew.html";
}

wxString VxDarkWhatsNewPage(wxString text)
{
    static const char* const kSwaps[][2] = {
        {"background: #fafafb;", "background: #222;"},
        {"color: #444;", "color: #E0E0E0;"},
        {"color: #3F79B3;", "color: #5F99D3;"},
    };
    for (const auto& swap : kSwaps)
        text.Replace(swap[0], swap[1], true);
    return text;
}

wxString VxWhatsNewLanguageCode(const wxString& canonicalName)
{
    const wxString code = canonicalName.BeforeFirst('_').Upper();
    return code.empty() ? wxString("EN") : code;
}

wxString VxPrepareWhatsNewPage(const wxString& text, bool dark, const wxString& languageCode)
{
    return vxSelectLanguageInHtml(dark ? VxDarkWhatsNewPage(text) : text, languageCode);
}

vxWhatsNewDialog::vxWhatsNewDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _("Vendrum Emblemist - What's New?"))
{
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(1, VxDialogScale(this, 10));
    left->Add(new wxStaticBitmap(this, wxID_ANY, VxLoadDialogPicture("button_info", 110),
                                 wxDefaultPosition, VxDialogSize(this, 110, 110)),
              0, wxLEFT | wxRIGHT | wxTOP, VxDialogScale(this, 20));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->SetMinSize(VxDialogSize(this, 350, 200));
    right->Add(1, VxDialogScale(this, 15));
    auto* heading = new wxStaticText(this, wxID_ANY, _("What's New in Emblemist?"),
                                     wxDefaultPosition, VxDialogSize(this, 450, 35));
    heading->SetFont(VxDialogTitleFont(this));
    heading->SetForegroundColour(gPaneCaptionTextColor);
    right->Add(heading, 0, wxLEFT | wxBOTTOM, VxDialogScale(this, 5));
    right->Add(1, VxDialogScale(this, 4));

    const wxString path = VxWhatsNewPagePath();
    const wxSize viewSize = VxDialogSize(this, 700, 500);
    wxString text;
    if (VxReadPageFile(path, text)) {
        const wxString canonical = gLocale ? gLocale->GetCanonicalName() : wxString();
        m_pageText = VxPrepareWhatsNewPage(text, gInterfaceColorMode == 2,
                                           VxWhatsNewLanguageCode(canonical));
        m_pWebView = VxCreatePageView(this, VxPageAddress(path), &m_pageText, viewSize);
    } else {
        m_pWebView = VxCreatePageView(this, wxString(), nullptr, viewSize);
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
    SetEscapeId(wxID_CANCEL);
    SetAffirmativeId(wxID_OK);
    m_pWebView->SetFocus();
}
