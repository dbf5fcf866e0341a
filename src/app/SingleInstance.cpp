#include "app/SingleInstance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <utility>

#include <wx/log.h>
#include <wx/utils.h>

#include "app/MainWindowHost.h"
#include "app/MessageBox.h"

const char* const kVxIpcServiceName = "emblemist";
const char* const kVxIpcTopic = "emblemist";
const char* const kVxIpcHost = "localhost";

namespace {

// A folder that is ours alone: a real folder (not a link), owned by this
// user, with no access for group or others. One we own with looser bits is
// tightened; anything else is refused.
bool IsPrivateFolder(const wxString& folder)
{
    const wxScopedCharBuffer path = folder.utf8_str();
    struct stat info;
    if (::lstat(path.data(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    if ((info.st_mode & 077) != 0 && ::chmod(path.data(), 0700) != 0)
        return false;
    return true;
}

wxString PrivateFolder(const wxString& folder)
{
    const wxScopedCharBuffer path = folder.utf8_str();
    if (::mkdir(path.data(), 0700) != 0 && errno != EEXIST)
        return wxString();
    return IsPrivateFolder(folder) ? folder : wxString();
}

} // namespace

wxString VxGetInstanceFolder()
{
    wxString runtime;
    if (wxGetEnv("XDG_RUNTIME_DIR", &runtime) && runtime.StartsWith("/")) {
        while (runtime.length() > 1 && runtime.EndsWith("/"))
            runtime.RemoveLast();
        return PrivateFolder(runtime + "/emblemist");
    }
    return PrivateFolder(wxString::Format("/tmp/emblemist-%lu", static_cast<unsigned long>(::getuid())));
}

wxString VxGetIpcEndpoint()
{
    const wxString folder = VxGetInstanceFolder();
    return folder.empty() ? wxString() : folder + "/" + kVxIpcServiceName;
}

std::unique_ptr<wxSingleInstanceChecker> VxCreateSingleInstanceChecker()
{
    auto checker = std::make_unique<wxSingleInstanceChecker>();
    // A fixed name, so that a renamed or relocated executable still finds
    // the running instance.
    const wxString name = wxString(kVxIpcServiceName) + '-' + wxGetUserId();
    const wxString folder = VxGetInstanceFolder();
    // Without our private folder the toolkit's default place (the home folder)
    // still gives a per-user lock.
    if (!checker->Create(name, folder))
        return nullptr;
    return checker;
}

namespace {

std::function<bool()>& ModalDialogCheck()
{
    static std::function<bool()> check;
    return check;
}

} // namespace

void VxSetModalDialogCheck(std::function<bool()> check)
{
    ModalDialogCheck() = std::move(check);
}

bool VxIsModalDialogShown()
{
    return ModalDialogCheck() && ModalDialogCheck()();
}

void VxHandleInstanceRequest(const wxString& text)
{
    if (!gpAppMainWindow || !gpAppMainWindow->GetFrame())
        return;
    gpAppMainWindow->BringToFront();
    if (text.empty())
        return;
    if (gpAppMainWindow->ActivateDocument(text))
        return;
    if (!gpAppMainWindow->DoFileOpen(text))
        vxMessageBox(_("File not found or Error while parsing the document."),
                     wxOK | wxICON_ERROR, wxString(), wxString(), nullptr);
}

bool stConnection::OnExecute(const wxString& WXUNUSED(topic), const void* data, size_t size,
                             wxIPCFormat format)
{
    VxHandleInstanceRequest(GetTextFromData(data, size, format));
    return true;
}

bool VxAcceptsInstanceConnection(const wxString& topic)
{
    return topic.Lower() == kVxIpcTopic && !VxIsModalDialogShown();
}

wxConnectionBase* stServer::OnAcceptConnection(const wxString& topic)
{
    return VxAcceptsInstanceConnection(topic) ? new stConnection : nullptr;
}

wxConnectionBase* stClient::OnMakeConnection()
{
    return new stConnection;
}

std::unique_ptr<stServer> VxStartInstanceServer()
{
    const wxString endpoint = VxGetIpcEndpoint();
    if (endpoint.empty())
        return nullptr;
    auto server = std::make_unique<stServer>();
    if (!server->Create(endpoint))
        return nullptr;
    return server;
}

bool VxSendToRunningInstance(const wxString& text)
{
    const wxString endpoint = VxGetIpcEndpoint();
    if (endpoint.empty())
        return false;
    wxLogNull quiet;
    stClient client;
    wxConnectionBase* connection = client.MakeConnection(kVxIpcHost, endpoint, kVxIpcTopic);
    if (!connection)
        return false;
    // The path in UTF-8 and one zero byte; an empty text is the zero byte alone.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const bool delivered = connection->Execute(utf8.data(), utf8.length() + 1, wxIPC_UTF8TEXT);
    connection->Disconnect();
    delete connection;
    return delivered;
}
