#pragma once

// An exclusive lock over a folder that several processes of the program
// work in (the font tool's work folder): held from construction to
// destruction, waiting while another process holds it. The lock is the
// file beside the folder with ".lock" added to its name (the folder's own
// content stays as its users leave it), locked with flock(2), so a process
// that ends without releasing it releases it with its open files.

#include <wx/string.h>

class vxFolderLock {
public:
    explicit vxFolderLock(const wxString& folder);
    ~vxFolderLock();
    vxFolderLock(const vxFolderLock&) = delete;
    vxFolderLock& operator=(const vxFolderLock&) = delete;

    // False when the lock file could not be opened or locked; the caller
    // then works without it.
    bool IsLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
