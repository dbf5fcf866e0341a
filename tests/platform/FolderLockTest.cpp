#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/FolderLock.h"
#include "support/TempDir.h"

namespace {

// Whether another holder could take the folder's lock right now.
bool LockIsFree(const std::string& folder)
{
    const int fd = ::open((folder + "/.lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

TEST(FolderLock, HeldForTheObjectsLifetime)
{
    TempDir dir;
    {
        const vxFolderLock lock(wxString::FromUTF8(dir.Path()));
        EXPECT_TRUE(lock.IsLocked());
        EXPECT_FALSE(LockIsFree(dir.Path()));
    }
    EXPECT_TRUE(LockIsFree(dir.Path()));
    // Again, now that the lock file exists, and with a trailing "/".
    {
        const vxFolderLock lock(wxString::FromUTF8(dir.Path() + "/"));
        EXPECT_TRUE(lock.IsLocked());
        EXPECT_FALSE(LockIsFree(dir.Path()));
    }
    EXPECT_TRUE(LockIsFree(dir.Path()));
}

TEST(FolderLock, AFolderThatCannotHoldTheLockIsWorkedInWithout)
{
    TempDir dir;
    const vxFolderLock lock(wxString::FromUTF8(dir.File("missing")));
    EXPECT_FALSE(lock.IsLocked());
}

} // namespace
