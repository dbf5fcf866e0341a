/*
 * Builds https addresses on one configurable server and opens them in the browser, unless a
 * responder has been set, which then receives the address instead.
 */
#include "app/WebPages.h"

#include <wx/utils.h>

#ifndef EMBLEMIST_WEB_SERVER
#define EMBLEMIST_WEB_SERVER "www.vendrum.invalid"
#endif

namespace {

// The reference returned lets VxSetWebPageResponder replace the stored function that VxOpenWebPage
// tests and calls.
std::function<void(const wxString&)>& Responder()
{
    static std::function<void(const wxString&)> responder;
    return responder;
}

} // namespace

wxString VxWebServerAddress()
{
    return EMBLEMIST_WEB_SERVER;
}

wxString VxHelpPageAddress()
{
    return "https://" + VxWebServerAddress() + "/emblemist/help/index.html";
}

wxString VxSuggestPageAddress()
{
    return "https://" + VxWebServerAddress() + "/emblemist/suggest.html";
}

wxString VxPathquillPageAddress()
{
    return "https://" + VxWebServerAddress() + "/pathquill/";
}

bool VxOpenWebPage(const wxString& address)
{
    // With a responder the result is true whatever it does with the address.
    if (Responder()) {
        Responder()(address);
        return true;
    }
    return wxLaunchDefaultBrowser(address);
}

void VxSetWebPageResponder(std::function<void(const wxString&)> responder)
{
    Responder() = std::move(responder);
}
