#pragma once

// Pages of the maker's web server opened in the user's browser. The server
// (host, optionally ":port") is a build setting, EMBLEMIST_WEB_SERVER; while
// the project has none it names a host under the reserved ".invalid" domain.

#include <functional>

#include <wx/string.h>

wxString VxWebServerAddress();

// "https://" + server + "/emblemist/help/index.html" and
// ".../emblemist/suggest.html".
wxString VxHelpPageAddress();
wxString VxSuggestPageAddress();
// The product page of the maker's SVG editor: "https://" + server + "/pathquill/".
wxString VxPathquillPageAddress();

// Opens the address in the default browser; false when no browser started.
// A test responder, when installed, receives the address instead.
bool VxOpenWebPage(const wxString& address);

// Test seam; an empty function removes the responder.
void VxSetWebPageResponder(std::function<void(const wxString&)> responder);
