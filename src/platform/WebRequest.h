#pragma once

// Web requests on libcurl, since the toolkit build on this platform has
// none. One request runs on a worker thread; its end (completed, failed or
// cancelled) reaches a handler on the main thread as a vxWebRequestEvent.
// Transport is http or https only, with certificate and host checks always
// on; the proxy comes from the environment as libcurl reads it.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include <wx/event.h>
#include <wx/string.h>

enum class vxWebRequestState { Idle, Active, Completed, Failed, Cancelled };

class vxWebRequestEvent : public wxEvent {
public:
    vxWebRequestEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxEvent(id, type) {}
    wxEvent* Clone() const override { return new vxWebRequestEvent(*this); }

    vxWebRequestState GetState() const { return m_state; }
    // The request's own number (see vxWebRequest::GetSerial).
    unsigned GetSerial() const { return m_serial; }
    // Why a request failed, in words; never holds a secret.
    const wxString& GetErrorDescription() const { return m_error; }
    int GetStatus() const { return m_status; }
    // A completed text request's body, read as UTF-8.
    const wxString& GetResponseText() const { return m_text; }
    // A completed file request's body, in a temporary file beside the
    // destination; the handler renames it over the destination.
    const wxString& GetDownloadedFileName() const { return m_file; }

    vxWebRequestState m_state = vxWebRequestState::Idle;
    unsigned m_serial = 0;
    wxString m_error;
    int m_status = 0;
    wxString m_text;
    wxString m_file;
};

wxDECLARE_EVENT(vxEVT_WEB_REQUEST_STATE, vxWebRequestEvent);

// Credentials sent to a proxy only (never to the server).
struct vxProxyLogin {
    wxString user;
    wxString password;
};

class vxWebRequest {
public:
    enum class Storage { Text, File };

    // `url` must start with "http://" or "https://". For Storage::File the
    // body goes to a temporary file in the folder of `destination`.
    vxWebRequest(wxEvtHandler* handler, const wxString& url, Storage storage,
                 const wxString& destination = wxString());
    // Cancels a running transfer, waits for its thread and removes a
    // temporary file nobody took.
    ~vxWebRequest();
    vxWebRequest(const vxWebRequest&) = delete;
    vxWebRequest& operator=(const vxWebRequest&) = delete;

    // False when the URL's scheme is not http or https.
    bool IsOk() const { return m_ok; }
    unsigned GetSerial() const { return m_serial; }
    void SetProxyLogin(const vxProxyLogin& login) { m_proxyLogin = login; m_useProxyLogin = true; }
    // Sends `body` (form data, as given) in a POST in place of the GET. Only
    // over https: on any other request the body is refused and the request
    // is no longer Ok, so nothing is ever posted in the clear.
    void SetPostData(const wxString& body);

    // Starts the transfer once; false when it cannot start.
    bool Start();
    // Asks a running transfer to stop; its end arrives as Cancelled.
    void Cancel();

    std::int64_t GetBytesReceived() const { return m_received.load(); }
    // -1 while the length is not known.
    std::int64_t GetBytesExpectedToReceive() const { return m_expected.load(); }

private:
    void Run();
    void Finish(vxWebRequestEvent& event);

    wxEvtHandler* m_handler;
    std::string m_url;
    bool m_https = false;
    bool m_ok = false;
    Storage m_storage;
    std::string m_tempPattern;   // before Start
    std::string m_tempPath;      // once made
    unsigned m_serial;
    bool m_useProxyLogin = false;
    vxProxyLogin m_proxyLogin;
    std::thread m_worker;
    std::atomic<bool> m_cancel{false};
    std::atomic<std::int64_t> m_received{0};
    std::atomic<std::int64_t> m_expected{-1};
    std::string m_body;
    bool m_post = false;
    std::string m_postBody;
    friend struct vxWebRequestTransfer;
};

// Time limits of every request, in seconds: connecting, and a transfer that
// brings no byte for that long. Tests shorten them.
void VxSetWebRequestTimeouts(long connectSeconds, long stalledSeconds);
