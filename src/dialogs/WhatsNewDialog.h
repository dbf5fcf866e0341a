#pragma once

// The release notes ("whatsnew.html" of the resources), in the interface's
// language and colours, with one Ok button. They are drawn in this process,
// so they show as the dialog opens.

#include <wx/dialog.h>

class vxWhatsNewDialog : public wxDialog {
public:
    explicit vxWhatsNewDialog(wxWindow* parent);

    wxWindow* GetPageView() const { return m_pWebView; }
    // The text given to the view; empty when the page could not be read.
    const wxString& GetPageText() const { return m_pageText; }

private:
    wxWindow* m_pWebView = nullptr;
    wxString m_pageText;
};

// Path of the page in the resources folder.
wxString VxWhatsNewPagePath();

// The page's colours swapped for the dark interface (exact, case-sensitive
// replacements of every occurrence).
wxString VxDarkWhatsNewPage(wxString text);

// The language code of the page's blocks for a locale's canonical name: the
// part before the first "_", upper case; "EN" when that is empty.
wxString VxWhatsNewLanguageCode(const wxString& canonicalName);

// The page as shown: recoloured when dark, then only the blocks of the code.
wxString VxPrepareWhatsNewPage(const wxString& text, bool dark, const wxString& languageCode);

// The prepared page for the in-process HTML view, which reads no style
// sheet: the body's background and text colours and the headings' colour of
// the interface (light or dark) as HTML attributes.
wxString VxWhatsNewForLocalView(wxString page, bool dark);
