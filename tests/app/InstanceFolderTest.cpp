/*
 * Points XDG_RUNTIME_DIR at temporary folders and checks which private folder is chosen to hold
 * the endpoint between instances. A folder that is too open is tightened to 0700, while a link or
 * a file in its place gives an empty path, and then the endpoint is empty too. A relative runtime
 * path is passed over in favour of a folder under /tmp that carries the user id.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "app/SingleInstance.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

mode_t ModeOf(const std::string& path)
{
    // lstat reports on a link itself rather than its target. A missing path gives 0, which cannot
    // pass for 0700.
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

TEST(InstanceFolder, IsMadePrivateInTheRuntimeFolder)
{
    TempDir dir;
    ScopedEnv env;
    // The trailing slash must not show up doubled in the resulting path.
    env.Set("XDG_RUNTIME_DIR", dir.Path() + "/");
    const std::string expected = dir.Path() + "/emblemist";
    EXPECT_EQ(VxGetInstanceFolder(), expected);
    EXPECT_EQ(ModeOf(expected), 0700u);
    EXPECT_EQ(VxGetIpcEndpoint(), expected + "/emblemist");
}

TEST(InstanceFolder, AnOwnFolderOpenToOthersIsClosed)
{
    TempDir dir;
    ScopedEnv env;
    env.Set("XDG_RUNTIME_DIR", dir.Path());
    const std::string folder = dir.Path() + "/emblemist";
    ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
    // mkdir's mode is reduced by the umask, so chmod is needed to really open the folder.
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    EXPECT_EQ(VxGetInstanceFolder(), folder);
    EXPECT_EQ(ModeOf(folder), 0700u);
}

TEST(InstanceFolder, ALinkOrAFileInItsPlaceIsRefused)
{
    TempDir dir;
    ScopedEnv env;
    env.Set("XDG_RUNTIME_DIR", dir.Path());
    const std::string target = dir.Path() + "/elsewhere";
    // The target is itself a private folder, so only the link can be the reason for refusal.
    ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
    ASSERT_EQ(::symlink(target.c_str(), (dir.Path() + "/emblemist").c_str()), 0);
    EXPECT_TRUE(VxGetInstanceFolder().empty());
    EXPECT_TRUE(VxGetIpcEndpoint().empty());

    TempDir other;
    env.Set("XDG_RUNTIME_DIR", other.Path());
    other.Write("emblemist", "not a folder");
    EXPECT_TRUE(VxGetInstanceFolder().empty());
}

TEST(InstanceFolder, WithoutRuntimeFolderAPrivateFolderUnderTmpServes)
{
    ScopedEnv env;
    env.Set("XDG_RUNTIME_DIR", "relative/ignored");
    const wxString folder = VxGetInstanceFolder();
    EXPECT_EQ(folder, wxString::Format("/tmp/emblemist-%lu", static_cast<unsigned long>(::getuid())));
    EXPECT_EQ(ModeOf(folder.ToStdString()), 0700u);
}

} // namespace
