#include "app/ReplacingFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Per thread: writers on several threads each read their own failure.
thread_local int tLastWriteError = 0;

void Failed(int error)
{
    tLastWriteError = error ? error : EIO;
}

// Numbers this process's temporaries, so that threads writing into one
// folder at once never try the same name.
std::atomic<unsigned> gTemporaryNumber{0};

// A new temporary name beside the target, made from the process number and
// a count, never from the target's name: a target whose name is as long as
// the file system allows still has room for its temporary.
std::string TemporaryName(const std::string& target)
{
    char name[48];
    std::snprintf(name, sizeof name, ".vxtmp%ld_%u", static_cast<long>(::getpid()),
                  gTemporaryNumber.fetch_add(1, std::memory_order_relaxed));
    const size_t slash = target.rfind('/');
    return slash == std::string::npos ? std::string(name) : target.substr(0, slash + 1) + name;
}

// Whether the system can take the target's name at all: a name that is too
// long is refused before anything is written.
bool TargetNameFits(const std::string& target)
{
    const size_t slash = target.rfind('/');
    const size_t nameLength = slash == std::string::npos ? target.size() : target.size() - slash - 1;
    return nameLength <= NAME_MAX && target.size() < PATH_MAX;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::atomic<bool> gUnnamedFilesAllowed{true};

// An unnamed file gets its name through its entry in /proc.
bool CanNameUnnamedFiles()
{
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can && gUnnamedFilesAllowed.load(std::memory_order_relaxed);
}

std::string ProcEntry(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

} // namespace

void VxAllowUnnamedFiles(bool allow)
{
    gUnnamedFilesAllowed.store(allow, std::memory_order_relaxed);
}

wxString VxWriteErrorReason(int error)
{
    switch (error) {
    case 0: return wxString();
    case ENOSPC:
    case EDQUOT:
    // A file-size limit (ulimit -f) is a full disk to the one who writes.
    case EFBIG: return "disk full";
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

vxReplacingFile::vxReplacingFile(const wxString& target) : m_folderFd(AT_FDCWD)
{
    const wxCharBuffer bytes = target.fn_str();
    if (bytes.data())
        m_target.assign(bytes.data(), bytes.length());
}

vxReplacingFile::vxReplacingFile(int folderFd, const std::string& name)
    : m_folderFd(folderFd), m_target(name)
{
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
    if (!TargetNameFits(m_target)) {
        Failed(ENAMETOOLONG);
        return false;
    }
    // The bytes go to an unnamed file in the target's folder that takes the
    // name once it is complete: where the name is free the folder changes
    // once instead of twice (a temporary name, then the rename), which is
    // what thousands of outputs written at once into one folder wait for, and
    // a killed run leaves nothing behind. Whether the name is taken is left
    // to the commit (asking first costs a look-up in the folder for every
    // file). File systems without unnamed files take the temporary name below.
    if (CanNameUnnamedFiles()) {
        const int fd =
            ::openat(m_folderFd, FolderOf(m_target).c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_unnamed = true;
            return true;
        }
    }
    // A unique name in the target's folder, so that the final rename stays on
    // one file system; O_EXCL never reuses or follows an existing entry.
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        std::string temp = TemporaryName(m_target);
        const int fd = ::openat(m_folderFd, temp.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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

bool vxReplacingFile::NameUnnamedFile()
{
    const std::string entry = ProcEntry(m_fd);
    if (::linkat(AT_FDCWD, entry.c_str(), m_folderFd, m_target.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno != EEXIST) {
        Failed(errno);
        return false;
    }
    // The name is taken: the file is named as a temporary beside it and
    // renamed over it, so that a link there is replaced, never followed.
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::string temp = TemporaryName(m_target);
        if (::linkat(AT_FDCWD, entry.c_str(), m_folderFd, temp.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                continue;
            Failed(errno);
            return false;
        }
        if (::renameat(m_folderFd, temp.c_str(), m_folderFd, m_target.c_str()) == 0)
            return true;
        Failed(errno);
        ::unlinkat(m_folderFd, temp.c_str(), 0);
        return false;
    }
    Failed(EEXIST);
    return false;
}

bool vxReplacingFile::Commit()
{
    if (m_fd < 0)
        return false;
    if (m_unnamed) {
        m_unnamed = false;
        const bool named = !m_failed && NameUnnamedFile();
        const bool closed = ::close(m_fd) == 0;
        m_fd = -1;
        if (named && !closed) {
            Failed(errno);
            ::unlinkat(m_folderFd, m_target.c_str(), 0);
            return false;
        }
        return named;
    }
    // A network file system may report a full disk only when closing.
    const bool closed = ::close(m_fd) == 0;
    if (!closed && !m_failed)
        Failed(errno);
    m_fd = -1;
    const bool renamed = !m_failed && closed &&
                         ::renameat(m_folderFd, m_temp.c_str(), m_folderFd, m_target.c_str()) == 0;
    if (!renamed && !m_failed && closed)
        Failed(errno);
    if (!renamed) {
        ::unlinkat(m_folderFd, m_temp.c_str(), 0);
        m_temp.clear();
        return false;
    }
    m_temp.clear();
    return true;
}

void vxReplacingFile::Discard()
{
    m_unnamed = false;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        ::unlinkat(m_folderFd, m_temp.c_str(), 0);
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
