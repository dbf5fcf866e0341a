#pragma once

// One running instance per user. A second start finds the first through the
// toolkit's single-instance lock and hands it the first document of its
// command line over a local socket; the running instance serves the socket
// for its whole life. The socket and the lock live in a folder only the user
// can enter, so no other user can drive the running instance.

#include <functional>
#include <memory>

#include <wx/sckipc.h>
#include <wx/snglinst.h>
#include <wx/string.h>

// Service name and topic of the hand-over, and the client's host.
extern const char* const kVxIpcServiceName;   // "emblemist"
extern const char* const kVxIpcTopic;         // "emblemist"
extern const char* const kVxIpcHost;          // "localhost"

// The per-user folder of the socket and the lock: "$XDG_RUNTIME_DIR/emblemist"
// when XDG_RUNTIME_DIR holds an absolute path, else "/tmp/emblemist-<uid>".
// Created with mode 0700 when missing. Empty when the folder cannot be made
// or is not a real folder owned by this user and closed to everyone else.
wxString VxGetInstanceFolder();

// The socket path the server listens on and the client connects to: the
// instance folder followed by "/emblemist"; empty without a usable folder.
wxString VxGetIpcEndpoint();

// The single-instance checker over the lock "emblemist-<user id>" in the
// instance folder (the home folder when there is none). Null when the lock cannot be set up: the run then continues as the
// only instance.
std::unique_ptr<wxSingleInstanceChecker> VxCreateSingleInstanceChecker();

class stConnection : public wxTCPConnection {
public:
    stConnection() = default;
    bool OnExecute(const wxString& topic, const void* data, size_t size,
                   wxIPCFormat format) override;
};

class stServer : public wxTCPServer {
public:
    wxConnectionBase* OnAcceptConnection(const wxString& topic) override;
};

class stClient : public wxTCPClient {
public:
    wxConnectionBase* OnMakeConnection() override;
};

// What the running instance does with one request: a path raises the main
// window and shows that document (its page, else a new one; a message when
// it cannot be opened); an empty text only raises the window. Nothing
// without a main window.
void VxHandleInstanceRequest(const wxString& text);

// True while one of the toolkit's top-level windows is a dialog shown modally.
// The window layer installs the check at start-up (the shell knows no
// dialog class); without one no dialog is ever modal.
bool VxIsModalDialogShown();
void VxSetModalDialogCheck(std::function<bool()> check);

// The server's rule: the topic "emblemist" in any letter case, and no modal
// dialog open.
bool VxAcceptsInstanceConnection(const wxString& topic);

// Creates the server and lets it listen on VxGetIpcEndpoint(). Null when no
// endpoint exists or listening fails (the run goes on without hand-overs).
std::unique_ptr<stServer> VxStartInstanceServer();

// The second start's hand-over: sends `text` (a document path or empty) to
// the running instance. True when the request was delivered.
bool VxSendToRunningInstance(const wxString& text);
