/*
 * Moves one HTTP transfer from the caller's thread to a worker and reports back with a single
 * queued event. The constructor checks the URL, Start makes the temporary file and launches Run,
 * and libcurl calls Write and Progress from within that thread. Progress counts and the cancel
 * flag are atomics because both threads use them; the other settings have to be complete before
 * Start. The worker uses the object until it ends, so the destructor joins it before anything is
 * released.
 */
#include "platform/WebRequest.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

wxDEFINE_EVENT(vxEVT_WEB_REQUEST_STATE, vxWebRequestEvent);

namespace {

// Read while a transfer is being set up, so a change does not reach one that is already running.
std::atomic<long> gConnectSeconds{15};
std::atomic<long> gStalledSeconds{30};
std::atomic<unsigned> gNextSerial{1};

// A text body larger than this is not a version file: the request fails
// rather than fill the memory.
const std::size_t kMaxTextBytes = 16u * 1024u * 1024u;

void InitCurlOnce()
{
    // Global set-up has to be finished before any handle is made. Constructors running at the same
    // time wait here for the first one.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string FolderOf(const std::string& path)
{
    // "/d/a.zip" gives "/d", "/a.zip" gives "/" and "a.zip" gives ".".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void VxSetWebRequestTimeouts(long connectSeconds, long stalledSeconds)
{
    gConnectSeconds = connectSeconds;
    gStalledSeconds = stalledSeconds;
}

// What the worker thread's callbacks see of the request.
struct vxWebRequestTransfer {
    vxWebRequest* request;
    // Null for a text request, which makes Write append to m_body instead.
    FILE* file = nullptr;
    bool tooLarge = false;
    bool writeFailed = false;

    static size_t Write(char* data, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<vxWebRequestTransfer*>(user);
        const size_t bytes = size * count;
        if (self->file != nullptr) {
            // Returning fewer bytes than were offered makes libcurl abort the transfer. The flag
            // lets Run tell this case from the size limit, as both end in the same libcurl error.
            if (std::fwrite(data, 1, bytes, self->file) != bytes) {
                self->writeFailed = true;
                return 0;
            }
            return bytes;
        }
        // Tested before appending, so the body never grows past the limit; exactly the limit is
        // still accepted.
        if (self->request->m_body.size() + bytes > kMaxTextBytes) {
            self->tooLarge = true;
            return 0;
        }
        self->request->m_body.append(data, bytes);
        return bytes;
    }

    static int Progress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
    {
        auto* self = static_cast<vxWebRequestTransfer*>(user);
        self->request->m_received = static_cast<std::int64_t>(now);
        // libcurl gives a total of 0 while the length is unknown, which becomes -1 here.
        self->request->m_expected = total > 0 ? static_cast<std::int64_t>(total) : -1;
        // A non-zero result aborts the transfer. libcurl also calls this while no data arrives, so
        // a stalled request can still be cancelled.
        return self->request->m_cancel.load() ? 1 : 0;
    }
};

vxWebRequest::vxWebRequest(wxEvtHandler* handler, const wxString& url, Storage storage,
                           const wxString& destination)
    : m_handler(handler), m_url(url.utf8_string()), m_storage(storage),
      m_serial(gNextSerial.fetch_add(1))
{
    InitCurlOnce();
    m_https = m_url.compare(0, 8, "https://") == 0;
    const bool http = m_url.compare(0, 7, "http://") == 0;
    // The explicit length 3 keeps the NUL in the searched set; a plain literal would end before
    // it.
    m_ok = handler != nullptr && (m_https || http) &&
           m_url.find_first_of(std::string("\r\n\0", 3)) == std::string::npos &&
           (storage == Storage::Text || !destination.empty());
    if (m_ok && storage == Storage::File) {
        // Hidden and unique, in the destination's folder, so that the final
        // rename stays on one file system.
        const std::string dest = destination.utf8_string();
        // "/d/a.zip" gives "/d/.a.zip.download-XXXXXX", whose six X are replaced when Start makes
        // the file.
        m_tempPattern = FolderOf(dest) + "/." + BaseNameOf(dest) + ".download-XXXXXX";
    }
}

vxWebRequest::~vxWebRequest()
{
    // The flag is set before the join, which would otherwise last as long as the transfer.
    // m_tempPath is kept after completion, so a downloaded file must be renamed before its request
    // is destroyed; after the rename the unlink finds nothing.
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
    if (!m_tempPath.empty())
        ::unlink(m_tempPath.c_str());
}

void vxWebRequest::SetPostData(const wxString& body)
{
    // Once started, the worker reads the body without a lock, so a late call is refused as well.
    if (!m_https || m_worker.joinable()) {
        m_ok = false;
        return;
    }
    m_post = true;
    m_postBody = body.utf8_string();
}

bool vxWebRequest::Start()
{
    // A thread stays joinable after its work is done, so a second Start is refused even then.
    if (!m_ok || m_worker.joinable())
        return false;
    if (m_storage == Storage::File) {
        // mkostemp writes the chosen name into its argument, which therefore has to be a writable,
        // NUL-terminated copy.
        std::vector<char> name(m_tempPattern.begin(), m_tempPattern.end());
        name.push_back('\0');
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            return false;
        ::close(fd);
        m_tempPath = name.data();
    }
    // Started last, so that the worker sees the temporary path already set.
    m_worker = std::thread([this] { Run(); });
    return true;
}

void vxWebRequest::Cancel()
{
    m_cancel = true;
}

void vxWebRequest::Run()
{
    vxWebRequestEvent event(vxEVT_WEB_REQUEST_STATE);
    event.m_serial = m_serial;
    vxWebRequestTransfer transfer{this};
    if (m_storage == Storage::File) {
        transfer.file = std::fopen(m_tempPath.c_str(), "wbe");
        if (transfer.file == nullptr) {
            event.m_state = vxWebRequestState::Failed;
            event.m_error = wxString::Format("Can't write the downloaded file: %s",
                                             std::strerror(errno));
            Finish(event);
            return;
        }
    }

    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        if (transfer.file != nullptr)
            std::fclose(transfer.file);
        event.m_state = vxWebRequestState::Failed;
        event.m_error = "The web library could not start a request";
        Finish(event);
        return;
    }
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never leaves https for http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, m_https ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (const char* bundle = std::getenv("EMBLEMIST_CA_BUNDLE"); bundle != nullptr && *bundle)
        curl_easy_setopt(curl, CURLOPT_CAINFO, bundle);
    // Keeps libcurl from using signals for its timeouts, which would not suit a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Emblemist");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, gConnectSeconds.load());
    // Together with the time below, this ends a transfer that stays under one byte a second for
    // that long.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, gStalledSeconds.load());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &vxWebRequestTransfer::Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &vxWebRequestTransfer::Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (m_post) {
        // libcurl does not copy the body, so m_postBody must stay unchanged until the transfer
        // ends. The explicit size sends a body containing NUL bytes whole.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_postBody.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, m_postBody.data());
    }
    std::string proxyUser;
    std::string proxyPassword;
    if (m_useProxyLogin && !m_proxyLogin.user.empty()) {
        // Only ever sent to a proxy the environment names.
        proxyUser = m_proxyLogin.user.utf8_string();
        proxyPassword = m_proxyLogin.password.utf8_string();
        curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxyUser.c_str());
        curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxyPassword.c_str());
        // Lets libcurl choose among the login methods the proxy offers.
        curl_easy_setopt(curl, CURLOPT_PROXYAUTH, CURLAUTH_ANY);
    }

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    std::fill(proxyPassword.begin(), proxyPassword.end(), '\0');
    bool closeFailed = false;
    // Closing flushes the last buffered bytes, so a full disk may show up only here.
    if (transfer.file != nullptr)
        closeFailed = std::fclose(transfer.file) != 0;
    event.m_status = static_cast<int>(status);

    // Tested first, so a cancel wins even over a transfer that had just succeeded, and Finish then
    // removes its file.
    if (m_cancel.load()) {
        event.m_state = vxWebRequestState::Cancelled;
    } else if (result != CURLE_OK) {
        event.m_state = vxWebRequestState::Failed;
        // The callbacks' own reasons come first, because libcurl knows only that writing failed.
        if (transfer.tooLarge)
            event.m_error = "The answer is too large";
        else if (transfer.writeFailed)
            event.m_error = "Can't write the downloaded file";
        else
            event.m_error = wxString::FromUTF8(*errorText ? errorText : curl_easy_strerror(result));
    } else if (status >= 400) {
        // 401 and 407 included: no login is ever sent to the server, so
        // asking for one ends the request.
        event.m_state = vxWebRequestState::Failed;
        event.m_error = wxString::Format("The server answered with status %ld", status);
    } else if (closeFailed) {
        event.m_state = vxWebRequestState::Failed;
        event.m_error = "Can't write the downloaded file";
    } else {
        event.m_state = vxWebRequestState::Completed;
        if (m_storage == Storage::Text)
            event.m_text = wxString::FromUTF8(m_body.data(), m_body.size());
        else
            event.m_file = wxString::FromUTF8(m_tempPath);
    }
    Finish(event);
}

void vxWebRequest::Finish(vxWebRequestEvent& event)
{
    // Removed before the event is queued, so the handler never meets a partial file.
    if (event.m_state != vxWebRequestState::Completed && !m_tempPath.empty())
        ::unlink(m_tempPath.c_str());
    // Queueing is allowed from a worker thread and takes ownership of the clone. The handler must
    // still exist at this point.
    wxQueueEvent(m_handler, event.Clone());
}
