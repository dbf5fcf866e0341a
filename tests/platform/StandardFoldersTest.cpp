/*
 * Checks how the per-user folders are worked out from HOME, the XDG variables and user-dirs.dirs.
 * Each test first arranges the environment through a ScopedEnv and only then asks for the folders.
 * The results are compared as whole paths, so separators and appended folder names count too.
 */
#include <gtest/gtest.h>

#include "platform/StandardFolders.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

TEST(StandardFolders, FollowTheXdgVariables)
{
    ScopedEnv env;
    env.Set("HOME", "/home/tester")
        .Set("XDG_CONFIG_HOME", "/x/config/")
        .Set("XDG_DATA_HOME", "/x/data")
        .Set("XDG_CACHE_HOME", "/x/cache");

    EXPECT_EQ(VxGetHomeFolder(), "/home/tester");
    EXPECT_EQ(VxGetUserConfigFolder(), "/x/config");
    EXPECT_EQ(VxGetConfigFilePath(), "/x/config/Emblemist.ini");
    EXPECT_EQ(VxGetUserDataFolder(), "/x/data/Vendrum/Emblemist");
    EXPECT_EQ(VxGetUserLocalDataFolder(), "/x/data/Vendrum/Emblemist");
    EXPECT_EQ(VxGetUserCacheFolder(), "/x/cache/Vendrum/Emblemist");
}

TEST(StandardFolders, UnsetOrRelativeVariablesFallBackToTheHomeFolder)
{
    ScopedEnv env;
    // Three ways for a variable not to count: unset, relative and empty. Each gives the default
    // below HOME, such as .cache for the empty XDG_CACHE_HOME.
    env.Set("HOME", "/home/tester")
        .Unset("XDG_CONFIG_HOME")
        .Set("XDG_DATA_HOME", "relative/data")
        .Set("XDG_CACHE_HOME", "");

    EXPECT_EQ(VxGetConfigFilePath(), "/home/tester/.config/Emblemist.ini");
    EXPECT_EQ(VxGetUserDataFolder(), "/home/tester/.local/share/Vendrum/Emblemist");
    EXPECT_EQ(VxGetUserCacheFolder(), "/home/tester/.cache/Vendrum/Emblemist");
}

TEST(StandardFolders, DocumentsFolderComesFromUserDirs)
{
    struct Case {
        const char* file;     // user-dirs.dirs content, null for no file
        const char* expected; // relative to HOME when it starts without "/"
    };
    const Case cases[] = {
        {nullptr, "Documents"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", "Documents"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", "Papers"},
        {"  XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n", "/srv/docs"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", "My \"Docs\""},
        {"XDG_DOCUMENTS_DIR=relative\n", "Documents"},
        {"XDG_DOCUMENTS_DIR=\"relative\"\n", "Documents"},
    };
    for (const Case& c : cases) {
        TempDir home;
        ScopedEnv env;
        // With XDG_CONFIG_HOME unset the file is looked up in HOME's .config, where the case
        // writes it.
        env.Set("HOME", home.Path()).Unset("XDG_CONFIG_HOME");
        if (c.file)
            home.Write(".config/user-dirs.dirs", c.file);
        // An absolute expectation stands as it is; "Papers" becomes the temporary home's path plus
        // "/Papers".
        const std::string expected =
            c.expected[0] == '/' ? std::string(c.expected) : home.Path() + "/" + c.expected;
        EXPECT_EQ(VxGetDocumentsFolder().utf8_string(), expected) << (c.file ? c.file : "(none)");
    }
}
