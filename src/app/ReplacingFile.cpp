#include "app/ReplacingFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Per thread: writers on several threads each read their own failure.
thread_local int tLastWriteError = 0;

void Failed(int error)
{
    tLastWriteError = error ? error : EIO;
}

} // namespace

wxString VxWriteErrorReason(int error)
{
    switch (error) {
    case 0: return wxString();
    case ENOSPC:
    case EDQUOT: return "disk full";
    case ENAMETOOLONG: return "name too long";
    case EACCES:
    case EPERM: return "permission denied";
    case EROFS: return "read-only file system";
    case EISDIR: return "a folder has that name";
    case ENOENT:
    case ENOTDIR: return "folder not found";
    default: return wxString::FromUTF8(std::strerror(error));
    }
}

wxString VxLastWriteErrorReason()
{
    const wxString reason = VxWriteErrorReason(tLastWriteError);
    return reason.empty() ? wxString("cannot be written") : reason;
}

vxReplacingFile::vxReplacingFile(const wxString& target)
{
    const wxCharBuffer bytes = target.fn_str();
    if (bytes.data())
        m_target.assign(bytes.data(), bytes.length());
}

vxReplacingFile::~vxReplacingFile()
{
    Discard();
}

bool vxReplacingFile::Open()
{
    Discard();
    m_failed = false;
    tLastWriteError = 0;
    if (m_target.empty() || m_target.back() == '/') {
        Failed(EISDIR);
        return false;
    }
    // A unique name in the target's folder, so that the final rename stays on
    // one file system; O_EXCL never reuses or follows an existing entry.
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, ".vxtmp%ld_%u", static_cast<long>(::getpid()), attempt);
        std::string temp = m_target + suffix;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_temp = std::move(temp);
            return true;
        }
        if (errno != EEXIST) {
            Failed(errno);
            return false;
        }
    }
    Failed(EEXIST);
    return false;
}

bool vxReplacingFile::Write(const void* data, size_t length)
{
    if (m_fd < 0 || m_failed)
        return false;
    const char* at = static_cast<const char*>(data);
    while (length > 0) {
        const ssize_t put = ::write(m_fd, at, length);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            Failed(put < 0 ? errno : ENOSPC);
            m_failed = true;
            return false;
        }
        at += put;
        length -= static_cast<size_t>(put);
    }
    return true;
}

bool vxReplacingFile::Commit()
{
    if (m_fd < 0)
        return false;
    // A network file system may report a full disk only when closing.
    const bool closed = ::close(m_fd) == 0;
    if (!closed && !m_failed)
        Failed(errno);
    m_fd = -1;
    const bool renamed = !m_failed && closed && ::rename(m_temp.c_str(), m_target.c_str()) == 0;
    if (!renamed && !m_failed && closed)
        Failed(errno);
    if (!renamed) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
        return false;
    }
    m_temp.clear();
    return true;
}

void vxReplacingFile::Discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
}

bool VxWriteUtf8TextFile(const wxString& path, const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return VxWriteBytesFile(path, bytes.data(), bytes.length());
}

bool VxWriteBytesFile(const wxString& path, const void* data, size_t length)
{
    vxReplacingFile file(path);
    if (!file.Open())
        return false;
    if (!file.Write(data, length)) {
        file.Discard();
        return false;
    }
    return file.Commit();
}
