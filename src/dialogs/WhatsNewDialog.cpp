/*
 * Shows the release notes page from the resources folder in a dialog. The page text is read,
 * recoloured for the dark interface, cut down to one language and then given HTML colour
 * attributes for the in-process view; m_pageText keeps the stage before those attributes.
 */
#include "dialogs/WhatsNewDialog.h"

#include <wx/intl.h>

#include "app/HtmlLanguageBlocks.h"
#include "app/InterfaceOptions.h"
#include "dialogs/DialogLook.h"
#include "dialogs/PageDialogLayout.h"
#include "dialogs/PageView.h"
#include "platform/ResourcesFolder.h"

wxString VxWhatsNewPagePath()
{
    return VxGetResourcesFolder() + "/whatsnew.html";
}

wxString VxDarkWhatsNewPage(wxString text)
{
    // Each left side must match the page's style sheet to the letter; a text that is not found is
    // passed over silently, so a colour changed in the page must be changed here too.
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
    // "de_DE" gives "DE"; a name without "_" is taken whole, so "fr" gives "FR".
    const wxString code = canonicalName.BeforeFirst('_').Upper();
    return code.empty() ? wxString("EN") : code;
}

wxString VxPrepareWhatsNewPage(const wxString& text, bool dark, const wxString& languageCode)
{
    return vxSelectLanguageInHtml(dark ? VxDarkWhatsNewPage(text) : text, languageCode);
}

wxString VxWhatsNewForLocalView(wxString page, bool dark)
{
    // The colours of the page's style sheet in either interface.
    const char* const background = dark ? "#222" : "#fafafb";
    const char* const text = dark ? "#E0E0E0" : "#444";
    const char* const heading = dark ? "#5F99D3" : "#3F79B3";
    // Only the first bare body tag is changed; one with attributes would not match.
    page.Replace("<body>",
                 wxString::Format("<body bgcolor=\"%s\" text=\"%s\" link=\"%s\">", background,
                                  text, heading),
                 false);
    page.Replace("<h2>", wxString::Format("<h2><font color=\"%s\">", heading), true);
    page.Replace("</h2>", "</font></h2>", true);
    return page;
}

vxWhatsNewDialog::vxWhatsNewDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _("Vendrum Emblemist - What's New?"))
{
    m_pWebView = VxLayOutPageDialog(this, "button_info", _("What's New in Emblemist?"), [&]() -> wxWindow* {
        const wxString path = VxWhatsNewPagePath();
        const wxSize viewSize = VxDialogSize(this, 700, 500);
        wxString text;
        if (VxReadPageFile(path, text)) {
            // With no locale the name is empty, which VxWhatsNewLanguageCode turns into "EN".
            const wxString canonical = gLocale ? gLocale->GetCanonicalName() : wxString();
            const bool dark = gInterfaceColorMode == 2;
            m_pageText = VxPrepareWhatsNewPage(text, dark, VxWhatsNewLanguageCode(canonical));
            // The notes are local: they show as the dialog opens.
            return VxCreateLocalPageView(this, VxWhatsNewForLocalView(m_pageText, dark), viewSize);
        }
        // An unreadable page still gets a view, with nothing in it.
        return VxCreateLocalPageView(this, wxString(), viewSize);
    });
    SetEscapeId(wxID_CANCEL);
}
