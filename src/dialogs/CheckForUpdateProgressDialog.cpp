#include "dialogs/CheckForUpdateProgressDialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/AnimatedBitmapCtrl.h"
#include "ui/InterfaceFonts.h"
#include "ui/ScreenScale.h"
#include "ui/SvgInterfaceImages.h"
#include "ui/WaitingSpinnerSvg.h"

wxBEGIN_EVENT_TABLE(CheckForUpdateProgressDialog, wxDialog)
    EVT_CLOSE(CheckForUpdateProgressDialog::OnWinClose)
wxEND_EVENT_TABLE()

CheckForUpdateProgressDialog::CheckForUpdateProgressDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _("Checking for Updates..."), wxDefaultPosition,
               wxSize(ScreenScale(500), ScreenScale(250)), wxCAPTION | wxSYSTEM_MENU)
{
    m_pText = new wxStaticText(this, wxID_ANY, _("Checking for Updates, Please Wait..."),
                               wxDefaultPosition, wxSize(ScreenScale(480), ScreenScale(35)),
                               wxALIGN_CENTRE_HORIZONTAL);
    if (gBoldFont.IsOk())
        m_pText->SetFont(gBoldFont);

    // Changes the shared strip only in the dark interface, and only once:
    // the recoloured text has no black left.
    colorizeSvgIconsDarkMode(resSvgAnimWaitingCircle);
    m_pAnimation = new wxAnimatedBitmapCtrl(this, wxID_ANY, resSvgAnimWaitingCircle,
                                            wxPoint(ScreenScale(10), ScreenScale(10)),
                                            wxSize(84, 84), 0, "staticBitmap");

    m_pSizer = new wxBoxSizer(wxVERTICAL);
    m_pSizer->Add(0, ScreenScale(20));
    m_pSizer->Add(m_pAnimation, 0, wxALIGN_CENTER | wxALL, 8);
    m_pSizer->Add(0, ScreenScale(20));
    m_pSizer->Add(m_pText, 0, wxALIGN_CENTER | wxALL, 8);
    m_pSizer->Add(0, ScreenScale(20));
    m_pSizer->Layout();
    SetSizer(m_pSizer);
    m_pSizer->Fit(this);
    // Not even Escape ends it: it has no buttons and only the check closes it.
    SetEscapeId(wxID_NONE);
}

void CheckForUpdateProgressDialog::OnWinClose(wxCloseEvent&)
{
    // Every check makes a new window: a closed one goes, rather than
    // staying hidden under the main window.
    Destroy();
}
