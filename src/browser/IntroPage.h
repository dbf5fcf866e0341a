#pragma once

// A family's introduction page, shown in the icon pane's web view when a
// family node is selected. The page comes with downloaded library data, so
// the view only goes where the page itself lives: about:blank and files
// inside the family's "intro" folder. Web links open in the default browser;
// every other navigation is refused.

#include <functional>

#include <wx/string.h>

class wxWebView;
class wxWindow;

// "<family folder>/Overlays/intro".
wxString VxIntroPageFolder(const wxString& familyFolder);
// The page to show: "main-dark.html" in the dark interface when it exists,
// else "main.html"; "" when that does not exist either.
wxString VxIntroPageFile(const wxString& familyFolder, bool darkInterface);

enum class vxIntroNavigation {
    Allow,           // about:blank, or a file inside the intro folder
    OpenInBrowser,   // an http or https address
    Refuse,          // anything else
};
vxIntroNavigation VxIntroPageNavigation(const wxString& url, const wxString& introFolder);

// Opens a web address in the desktop's default browser. Tests replace the
// opener; an empty function restores it.
using vxWebBrowserOpener = std::function<void(const wxString& url)>;
void VxSetWebBrowserOpener(vxWebBrowserOpener opener);
void VxOpenInWebBrowser(const wxString& url);

// The web view of the icon pane (WebKit, showing about:blank, window name
// "wxWebView") with the navigation rule above; null when no WebKit view can
// be made.
wxWebView* VxCreateIntroPageView(wxWindow* parent);
// Loads the family's page into the view by its file address and lets the
// view go to that family's intro folder only. The address loaded, or ""
// (nothing loaded) when the family has no page.
wxString VxLoadIntroPage(wxWebView* view, const wxString& familyFolder, bool darkInterface);
