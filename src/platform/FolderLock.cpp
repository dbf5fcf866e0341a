/*
 * Takes a blocking flock on a file beside the folder and keeps its descriptor as the sign of
 * success; closing it releases the lock.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

vxFolderLock::vxFolderLock(const wxString& folder)
{
    wxString path = folder;
    // "work/" and "work" must both lead to "work.lock", or two processes would lock different
    // files.
    while (path.length() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    path += ".lock";
    const int fd = ::open(path.utf8_str().data(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    int result;
    do
        result = ::flock(fd, LOCK_EX);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

vxFolderLock::~vxFolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
