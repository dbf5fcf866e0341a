#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/FolderLock.h"
#include "support/TempDir.h"

namespace {

// Whether another holder could take the folder's lock right now.
bool LockIsFree(const std::string& folder)
{
    const int fd = ::open((folder + ".lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

TEST(FolderLock, HeldForTheObjectsLifetimeBesideTheFolder)
{
    TempDir dir;
    const std::string work = dir.File("Script");
    ::mkdir(work.c_str(), 0700);
    {
        const vxFolderLock lock(wxString::FromUTF8(work));
        EXPECT_TRUE(lock.IsLocked());
        EXPECT_FALSE(LockIsFree(work));
    }
    EXPECT_TRUE(LockIsFree(work));
    // Again, now that the lock file exists, and with a trailing "/".
    {
        const vxFolderLock lock(wxString::FromUTF8(work + "/"));
        EXPECT_TRUE(lock.IsLocked());
        EXPECT_FALSE(LockIsFree(work));
    }
    EXPECT_TRUE(LockIsFree(work));
    // The folder itself holds nothing of the lock.
    EXPECT_EQ(::rmdir(work.c_str()), 0);
}

TEST(FolderLock, WithoutAPlaceForTheLockTheFolderIsWorkedInWithout)
{
    TempDir dir;
    const vxFolderLock lock(wxString::FromUTF8(dir.File("missing/Script")));
    EXPECT_FALSE(lock.IsLocked());
}

} // namespace
