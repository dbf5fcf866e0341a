/*
 * Reads page files and creates the views that show pages. VxCreatePageView prefers the WebKit back
 * end and falls back to wxHtmlWindow, while VxCreateLocalPageView uses wxHtmlWindow directly.
 */
#include "dialogs/PageView.h"

#include <wx/convauto.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/webview.h>

#include "app/FolderOptions.h"

bool VxReadPageFile(const wxString& path, wxString& text)
{
    // Suppresses log messages until the function returns, so both a failed open and a failed read
    // stay silent.
    wxLogNull quiet;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    return file.ReadAll(&text, wxConvAuto());
}

wxString VxPageAddress(const wxString& path)
{
    return wxFileName::FileNameToURL(wxFileName(path));
}

wxWindow* VxCreatePageView(wxWindow* parent, const wxString& address, const wxString* text,
                           const wxSize& size)
{
    if (wxWebView::IsBackendAvailable(wxWebViewBackendWebKit)) {
        wxWebView* view = wxWebView::New(parent, wxID_ANY, address, wxDefaultPosition, size,
                                         wxWebViewBackendWebKit, 0, "wxWebView");
        // A null view falls through to the HTML window, as a missing back end does.
        if (view) {
            if (text)
                view->SetPage(*text, VxPageAddress(gsAppRoamingDataDir));
            return view;
        }
    }
    auto* html = new wxHtmlWindow(parent, wxID_ANY, wxDefaultPosition, size);
    // Text wins over the address here, so the two are not loaded one after the other.
    if (text)
        html->SetPage(*text);
    else if (!address.empty())
        html->LoadPage(address);
    return html;
}

wxWindow* VxCreateLocalPageView(wxWindow* parent, const wxString& text, const wxSize& size)
{
    auto* html = new wxHtmlWindow(parent, wxID_ANY, wxDefaultPosition, size);
    if (!text.empty())
        html->SetPage(text);
    return html;
}
