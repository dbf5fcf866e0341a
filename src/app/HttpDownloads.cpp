/*
 * Runs web requests as blocking calls: shared state is reset, a request is started, and events are
 * let through until its final state arrives. The sink passes each state event to the registered
 * handler, or straight to VxHandleWebRequestState, which stores the result and sets
 * gbWebRequestDone to end the wait. Because the state is file-wide, one request can be awaited at
 * a time. Its serial decides which events count. The last functions read proxy addresses and build
 * an authorisation value.
 */
#include "app/HttpDownloads.h"

#include "app/MessageBox.h"
#include "app/TransferProgress.h"
#include "app/UpdateOptions.h"
#include "platform/WebRequest.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <memory>

#include <wx/app.h>
#include <wx/base64.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/time.h>
#include <wx/utils.h>

static bool gbWebRequestDone = false;  // the running request has ended
static int gbWebRequestType = 0;  // 1 text request, 2 file request
static wxString gsWebRequestReturnString;  // body of a completed text request
static wxString gsWebRequestDestFile;  // destination of a file request
static vxWebRequest* gpWebRequest = nullptr;  // the running file request, if any
static vxTransferProgress* gpWebRequestProgressDialog = nullptr;  // the download's progress window, if any
bool gbWebRequestStopRequested = false;
int gbWebRequestLastError = 0;

namespace {

// The request being awaited (0 none): a late event of an abandoned request
// must not end the next wait or move its file anywhere.
unsigned gAwaitedSerial = 0;
// Whether the awaited file request's body reached its destination.
bool gbFileStored = false;
// Whether the awaited text request completed (its answer may be empty).
bool gbTextCompleted = false;

// Receives the requests' state events on the main thread.
class vxWebRequestSink : public wxEvtHandler {
public:
    vxWebRequestSink() { Bind(vxEVT_WEB_REQUEST_STATE, &vxWebRequestSink::OnState, this); }

private:
    void OnState(vxWebRequestEvent& event);
};

wxEvtHandler* gpStateHandler = nullptr;

// With a handler registered, the wait ends only if that handler passes the event on to
// VxHandleWebRequestState; nothing here does it in its place.
void vxWebRequestSink::OnState(vxWebRequestEvent& event)
{
    if (gpStateHandler != nullptr)
        gpStateHandler->ProcessEvent(event);
    else
        VxHandleWebRequestState(event);
}

wxEvtHandler* Sink()
{
    // Created at the first request and kept until the program exits, so it outlives each request
    // that sends events to it.
    static vxWebRequestSink sink;
    return &sink;
}

// Lets the event loop run once, or only the queued events when there is no
// loop (a run without a display), then rests briefly so the wait does not
// spin a core.
void LetEventsRun()
{
    // The argument true makes a nested call return quietly when a yield is already under way,
    // instead of raising an assertion.
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
        loop->Yield(true);
    if (wxAppConsole* app = wxAppConsole::GetInstance())
        app->ProcessPendingEvents();
    // No rest once the request has ended, so the caller goes on at once.
    if (!gbWebRequestDone)
        wxMilliSleep(5);
}

std::unique_ptr<vxWebRequest> MakeRequest(const wxString& url, vxWebRequest::Storage storage,
                                          const wxString& destination)
{
    auto request = std::make_unique<vxWebRequest>(Sink(), url, storage, destination);
    if (gbProxyWithAuthentication)
        request->SetProxyLogin({gsProxyAuthenticationUsername, gsProxyAuthenticationPassword});
    return request;
}

// Moves the progress bar and notes a press of Cancel.
void UpdateProgress(const vxWebRequest& request)
{
    if (gpWebRequestProgressDialog == nullptr)
        return;
    const std::int64_t expected = request.GetBytesExpectedToReceive();
    bool goOn = true;
    if (expected > 0) {
        const std::int64_t received = request.GetBytesReceived();
        // 300 of 1200 bytes give 25. The cap at 100 holds the bar in range when more arrives than
        // was announced.
        const int value = static_cast<int>(std::min<std::int64_t>(100, received * 100 / expected));
        goOn = gpWebRequestProgressDialog->Update(value);
    } else {
        // Without a known length there is no percentage, so the bar just shows activity.
        goOn = gpWebRequestProgressDialog->Pulse();
    }
    if (!goOn)
        gbWebRequestStopRequested = true;
}

// Starts a text request and waits for its end; false when it cannot start.
bool AwaitTextRequest(vxWebRequest& request)
{
    // The results of the previous request are cleared before the start, so a request that cannot
    // start leaves no old text behind.
    gbWebRequestDone = false;
    gbWebRequestType = 1;
    gsWebRequestReturnString.clear();
    gbTextCompleted = false;
    if (!request.IsOk() || !request.Start())
        return false;
    // From here on this request's events are accepted; setting the serial back to 0 after the wait
    // shuts out late ones.
    gAwaitedSerial = request.GetSerial();
    while (!gbWebRequestDone)
        LetEventsRun();
    gAwaitedSerial = 0;
    return true;
}

int AttemptCount(bool https)
{
    return https ? 1 : 2;
}

wxString MakeUrl(const wxString& host, const wxString& path, bool https)
{
    return (https ? "https://" : "http://") + host + path;
}

bool ReadAddress(const wxString& field, wxString& host, int& port)
{
    // Searches from the end, so the last colon separates the port. A missing colon or an empty
    // host fails, and host and port are written only on success: "proxy:8080" gives "proxy" and
    // 8080, while port 0 or 65536 is refused.
    const int colon = field.Find(':', true);
    if (colon <= 0)
        return false;
    long value = 0;
    if (!field.Mid(colon + 1).ToLong(&value) || value <= 0 || value > 65535)
        return false;
    host = field.Left(colon);
    port = static_cast<int>(value);
    return true;
}

bool GetProxyAddressAndPort(const wxString& proxy, const wxString& scheme, wxString& host,
                            int& port)
{
    // The '\0' switches off wxSplit's escape character, so a backslash in the text stays as it is.
    const wxArrayString fields = wxSplit(proxy, ';', '\0');
    bool named = false;
    for (size_t i = 0; i < fields.size() && i < 5; ++i) {
        const wxString field = fields[i].Strip(wxString::both);
        if (field.Find('=') != wxNOT_FOUND)
            named = true;
        // The first field for the scheme decides, even when its address is malformed. With
        // "ftp=a:21;http=b:8080" a query for "http" passes over the first field and yields "b" and
        // 8080.
        if (field.Lower().StartsWith(scheme + "="))
            return ReadAddress(field.Mid(scheme.length() + 1), host, port);
    }
    // The bare form counts only when none of the fields read holds "=". So "http=a:80" gives no
    // address for "ftp", rather than being taken as one itself.
    return !named && ReadAddress(proxy.Strip(wxString::both), host, port);
}

}  // namespace

void VxSetWebRequestStateHandler(wxEvtHandler* handler)
{
    gpStateHandler = handler;
}

wxEvtHandler* VxGetWebRequestStateHandler()
{
    return gpStateHandler;
}

void VxHandleWebRequestState(const vxWebRequestEvent& event)
{
    // Serial 0 means that nothing is awaited. An event of another request must not touch the
    // results or end the current wait.
    if (gAwaitedSerial == 0 || event.GetSerial() != gAwaitedSerial)
        return;
    switch (event.GetState()) {
    case vxWebRequestState::Completed:
        if (gbWebRequestType == 2) {
            const wxString temp = event.GetDownloadedFileName();
            // The last argument lets the rename replace an existing destination. If the move
            // fails, the wait still ends and the caller learns of it through gbFileStored.
            gbFileStored = !temp.empty() && wxRenameFile(temp, gsWebRequestDestFile, true);
        } else if (gbWebRequestType == 1) {
            gsWebRequestReturnString = event.GetResponseText();
            gbTextCompleted = true;
        }
        gbWebRequestDone = true;
        break;
    case vxWebRequestState::Failed:
        wxLogError("Web Request failed: %s", event.GetErrorDescription());
        // gbTextCompleted stays false here, which is how the waiting function tells a failure from
        // an empty answer.
        gsWebRequestReturnString.clear();
        gbWebRequestDone = true;
        break;
    case vxWebRequestState::Cancelled:
        gbWebRequestDone = true;
        break;
    // Other states are steps on the way and leave the wait running.
    default:
        break;
    }
}

bool vxGetHttpUrlText(const wxString& host, const wxString& path, bool https, wxString& text)
{
    text.clear();
    // Failure is assumed first, so the value also holds when each attempt falls through without an
    // answer.
    gbWebRequestLastError = 1;
    const int attempts = AttemptCount(https);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::unique_ptr<vxWebRequest> request =
            MakeRequest(MakeUrl(host, path, https), vxWebRequest::Storage::Text, wxString());
        if (!AwaitTextRequest(*request))
            continue;
        // An answer, even an empty one, is what the server holds: asking
        // again would only fetch it twice.
        if (gbTextCompleted) {
            text = gsWebRequestReturnString;
            // An empty answer returns true yet sets 1, so the return value alone tells whether the
            // server answered.
            gbWebRequestLastError = text.empty() ? 1 : 0;
            return true;
        }
    }
    return false;
}

wxString vxGetHttpUrlString(const wxString& host, const wxString& path, bool https)
{
    wxString text;
    vxGetHttpUrlText(host, path, https, text);
    return text;
}

// Each attempt makes a new request, waits for it with progress and cancel handling, then tears
// everything down before deciding on a retry. A request that cannot start counts as a failed
// attempt, because gbFileStored stays false.
bool vxGetHttpUrlFile(const wxString& host, const wxString& path, const wxString& destination,
                      const wxString& title, const wxString& message, bool https)
{
    const int attempts = AttemptCount(https);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        gbWebRequestDone = false;
        gbWebRequestType = 2;
        gsWebRequestDestFile = destination;
        gbFileStored = false;
        std::unique_ptr<vxWebRequest> request =
            MakeRequest(MakeUrl(host, path, https), vxWebRequest::Storage::File, destination);
        if (!request->IsOk()) {
            if (attempt + 1 < attempts)
                continue;
            gbWebRequestLastError = 1;
            return false;
        }
        gpWebRequest = request.get();
        std::unique_ptr<vxTransferProgress> progress;
        // Without a title the window pointer stays null and UpdateProgress returns at once.
        if (!title.empty()) {
            progress = VxMakeTransferProgress(title, message);
            gpWebRequestProgressDialog = progress.get();
        }
        // Clears a stop request left over from earlier, which would otherwise bring up the
        // question at once.
        gbWebRequestStopRequested = false;
        bool cancelled = false;
        if (request->Start()) {
            gAwaitedSerial = request->GetSerial();
            wxLongLong lastShown = 0;
            while (!gbWebRequestDone) {
                const wxLongLong now = wxGetLocalTimeMillis();
                // lastShown begins at 0, so the first round updates the window immediately; later
                // updates are at least 100 ms apart.
                if (now - lastShown >= 100) {
                    UpdateProgress(*request);
                    lastShown = now;
                }
                if (gbWebRequestStopRequested) {
                    // Cleared before the question, so that after a "no" the download continues and
                    // another press of Cancel asks again.
                    gbWebRequestStopRequested = false;
                    if (vxMessageBox("Do you really want to cancel download?",
                                     wxYES_NO | wxICON_QUESTION) == wxYES) {
                        request->Cancel();
                        gbWebRequestLastError = 2;
                        cancelled = true;
                        // Leaves without waiting for the Cancelled event; the serial is zeroed
                        // below, so that event is ignored when it comes.
                        break;
                    }
                    if (gpWebRequestProgressDialog != nullptr)
                        gpWebRequestProgressDialog->Resume();
                }
                LetEventsRun();
            }
            gAwaitedSerial = 0;
        }
        // The shared pointers are cleared before the window and the request they refer to are
        // destroyed.
        gpWebRequest = nullptr;
        gpWebRequestProgressDialog = nullptr;
        progress.reset();
        // Joins the transfer and removes whatever part of the body it wrote;
        // the destination keeps what it held before.
        request.reset();
        // A download the user cancelled is not tried again, and the error value stays 2.
        if (cancelled)
            return false;
        if (!gbFileStored && attempt + 1 < attempts)
            continue;
        gbWebRequestLastError = gbFileStored ? 0 : 1;
        return gbFileStored;
    }
    // Reached only if the loop runs no attempt, which AttemptCount rules out by returning 1 or 2.
    return false;
}

wxString wxHTTP_POST(const wxString& host, const wxString& path, const wxString& data)
{
    std::unique_ptr<vxWebRequest> request =
        MakeRequest(MakeUrl(host, path, true), vxWebRequest::Storage::Text, wxString());
    // The data must be set before AwaitTextRequest, which starts the request.
    request->SetPostData(data);
    const bool ended = AwaitTextRequest(*request);
    // An empty answer counts as success here, unlike in vxGetHttpUrlText, because the server did
    // take the post.
    gbWebRequestLastError = ended && gbTextCompleted ? 0 : 1;
    return ended ? gsWebRequestReturnString : wxString();
}

bool GetHttpProxyAddressAndPort(const wxString& proxy, wxString& host, int& port)
{
    return GetProxyAddressAndPort(proxy, "http", host, port);
}

bool GetFtpProxyAddressAndPort(const wxString& proxy, wxString& host, int& port)
{
    return GetProxyAddressAndPort(proxy, "ftp", host, port);
}

wxString vxGenerateAuthString(const wxString& user, const wxString& password)
{
    // The pair is encoded as UTF-8 before Base64, so "user:pass" becomes "Basic dXNlcjpwYXNz".
    std::string bytes = (user + ":" + password).utf8_string();
    const wxString value = "Basic " + wxBase64Encode(bytes.data(), bytes.size());
    std::fill(bytes.begin(), bytes.end(), '\0');
    return value;
}
