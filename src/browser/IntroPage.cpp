/*
 * Decides which page of a family's folder to show and where the web view may go from there.
 * VxCreateIntroPageView binds the handlers, and VxLoadIntroPage stores the allowed folder on the
 * view and then starts the load. Each navigation event is judged by VxIntroPageNavigation against
 * that stored folder, and OnNavigating turns the verdict into a skip, a veto, or a veto plus the
 * browser. The opener is one shared function object that stays empty unless VxSetWebBrowserOpener
 * fills it.
 */
#include "browser/IntroPage.h"

#include <utility>

#include <wx/clntdata.h>
#include <wx/filename.h>
#include <wx/webview.h>

#include "app/FilePaths.h"
#include "library/IconFileNames.h"
#include "platform/ProgramLauncher.h"

namespace {

vxWebBrowserOpener& Opener()
{
    static vxWebBrowserOpener opener;
    return opener;
}

// The folder the view may show, kept on the view itself.
wxString AllowedFolder(wxWebView* view)
{
    // Before the first load no client object is set, so the folder is empty and file addresses are
    // refused.
    const auto* data = dynamic_cast<wxStringClientData*>(view->GetClientObject());
    return data ? data->GetData() : wxString();
}

wxString NormalizedPath(const wxString& path)
{
    // Resolving the dots matters for the prefix test: "/f/intro/../a.html" becomes "/f/a.html",
    // which no longer starts with "/f/intro/".
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

void OnNavigating(wxWebView* view, wxWebViewEvent& event)
{
    switch (VxIntroPageNavigation(event.GetURL(), AllowedFolder(view))) {
    case vxIntroNavigation::Allow:
        event.Skip();
        break;
    case vxIntroNavigation::OpenInBrowser:
        event.Veto();
        VxOpenInWebBrowser(event.GetURL());
        break;
    case vxIntroNavigation::Refuse:
        event.Veto();
        break;
    }
}

} // namespace

wxString VxIntroPageFolder(const wxString& familyFolder)
{
    return VxFamilyOverlaysFolder(familyFolder) + "/intro";
}

wxString VxIntroPageFile(const wxString& familyFolder, bool darkInterface)
{
    const wxString folder = VxIntroPageFolder(familyFolder);
    if (darkInterface && VxFileExists(folder + "/main-dark.html"))
        return folder + "/main-dark.html";
    if (VxFileExists(folder + "/main.html"))
        return folder + "/main.html";
    return wxString();
}

vxIntroNavigation VxIntroPageNavigation(const wxString& url, const wxString& introFolder)
{
    if (url == "about:blank")
        return vxIntroNavigation::Allow;
    const wxString lower = url.Lower();
    if (lower.StartsWith("http://") || lower.StartsWith("https://"))
        return vxIntroNavigation::OpenInBrowser;
    if (!lower.StartsWith("file://") || introFolder.empty())
        return vxIntroNavigation::Refuse;

    // A jump within a page or a query still names the page's file.
    wxString address = url;
    const size_t end = address.find_first_of("?#");
    if (end != wxString::npos)
        address.erase(end);
    // The query and fragment are cut before decoding, so an escaped "%23" in a file name is not
    // taken for a fragment.
    const wxString path = NormalizedPath(wxFileName::URLToFileName(address).GetFullPath());
    wxString folder = NormalizedPath(introFolder);
    // Without the closing slash, "/f/intro2/a.html" would pass as a file inside "/f/intro".
    if (!folder.EndsWith("/"))
        folder += "/";
    return path.StartsWith(folder) ? vxIntroNavigation::Allow : vxIntroNavigation::Refuse;
}

void VxSetWebBrowserOpener(vxWebBrowserOpener opener)
{
    Opener() = std::move(opener);
}

void VxOpenInWebBrowser(const wxString& url)
{
    if (Opener()) {
        Opener()(url);
        return;
    }
    VxStartProgram({"xdg-open", url});
}

wxWebView* VxCreateIntroPageView(wxWindow* parent)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendWebKit))
        return nullptr;
    wxWebView* view = wxWebView::New(parent, wxID_ANY, "about:blank", wxDefaultPosition,
                                     wxDefaultSize, wxWebViewBackendWebKit, wxBORDER_NONE,
                                     "wxWebView");
    if (!view)
        return nullptr;
    // The handler sits on the view itself, so the captured pointer lives as long as the binding.
    view->Bind(wxEVT_WEBVIEW_NAVIGATING,
               [view](wxWebViewEvent& event) { OnNavigating(view, event); });
    // Links meant for a new window: web addresses go to the browser, the
    // rest nowhere.
    view->Bind(wxEVT_WEBVIEW_NEWWINDOW, [](wxWebViewEvent& event) {
        // The empty folder makes file addresses come out as Refuse; only the browser verdict is
        // acted on here.
        if (VxIntroPageNavigation(event.GetURL(), wxString()) == vxIntroNavigation::OpenInBrowser)
            VxOpenInWebBrowser(event.GetURL());
    });
    return view;
}

wxString VxLoadIntroPage(wxWebView* view, const wxString& familyFolder, bool darkInterface)
{
    const wxString file = VxIntroPageFile(familyFolder, darkInterface);
    if (!view || file.empty())
        return wxString();
    // Must come before LoadURL, whose navigation event is judged by this folder; the view owns the
    // object and deletes the previous one.
    view->SetClientObject(new wxStringClientData(VxIntroPageFolder(familyFolder)));
    const wxString address = wxFileName::FileNameToURL(wxFileName(file));
    view->LoadURL(address);
    return address;
}
