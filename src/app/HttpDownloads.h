#pragma once

// Blocking text fetches and file downloads over the program's web requests.
// Both run on the main thread and wait by letting the event loop run, so
// repaints, timers and a progress dialog go on during the wait. One request
// at a time: the globals below hold its state.

#include <wx/string.h>

class vxWebRequest;
class wxEvtHandler;
class vxWebRequestEvent;
class vxTransferProgress;

extern bool gbWebRequestStopRequested;       // Cancel pressed in the progress dialog
// Result of the last request: 0 success, 1 nothing received, 2 cancelled.
extern int gbWebRequestLastError;

// Fetches the body at scheme + host + path as text into `text`; true when
// the server answered (with a status below 400), an empty body included,
// false when no answer came. Over https one attempt is made (never repeated
// over http, which a man in the middle could answer); over http a fetch that
// got no answer is tried a second time.
bool vxGetHttpUrlText(const wxString& host, const wxString& path, bool https, wxString& text);

// vxGetHttpUrlText's body alone: empty when nothing came or the body is empty.
wxString vxGetHttpUrlString(const wxString& host, const wxString& path, bool https);

// Downloads into `destination`, replacing it only once the whole body has
// arrived; a failed or cancelled download leaves it as it was and no partial
// file behind. With a non-empty title a cancellable progress dialog shows
// the transfer. True when the body was stored at `destination`.
bool vxGetHttpUrlFile(const wxString& host, const wxString& path, const wxString& destination,
                      const wxString& title, const wxString& message, bool https);

// Posts `data` (form data, sent as given) to "https://" + host + path and
// returns the server's answer. Always over https, with the proxy and the
// program's name as every request has them; never sent in the clear, and
// never posted twice. Empty when the post failed or nothing came back;
// gbWebRequestLastError tells them apart (0 taken by the server, 1 failed).
wxString wxHTTP_POST(const wxString& host, const wxString& path, const wxString& data);

// The window whose handler receives the requests' state events (the main
// window, which passes them to VxHandleWebRequestState); without one they
// are handled directly. The window removes itself before it is destroyed.
void VxSetWebRequestStateHandler(wxEvtHandler* handler);
wxEvtHandler* VxGetWebRequestStateHandler();

// What the main window does with a request's state event: stores the text,
// or moves a downloaded file over its destination, and ends the wait.
// Events of requests that are no longer awaited are ignored.
void VxHandleWebRequestState(const vxWebRequestEvent& event);

// Reads "http=host:port;ftp=host:port" (the first five ";" fields) or a bare
// "host:port" into host and port; false when no such address is there.
bool GetHttpProxyAddressAndPort(const wxString& proxy, wxString& host, int& port);
bool GetFtpProxyAddressAndPort(const wxString& proxy, wxString& host, int& port);

// The HTTP Basic authorisation value: "Basic " + Base64 of "user:password".
wxString vxGenerateAuthString(const wxString& user, const wxString& password);
