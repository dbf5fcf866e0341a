/*
 * Checks the decisions taken at program start: whether a command-line run has usable arguments,
 * which colour mode applies and whether a display is available. The first two tests run tables of
 * inputs through one function each. The display test changes the environment step by step, so each
 * of its checks depends on the calls before it.
 */
#include <gtest/gtest.h>

#include "app/StartupChecks.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

// The collection is judged before the destination, and the first problem found is the one
// returned. A missing collection with an empty destination therefore reports the collection, and
// the destination message appears once the collection is an existing file. An empty result means
// the run may go on.
TEST(StartupChecks, CommandLineRunIsCheckedInOrder)
{
    TempDir dir;
    const std::string collection = dir.Write("icons.vxicp", "<?xml version=\"1.0\"?>");
    const std::string missing = dir.File("missing.vxicp");
    struct Case {
        std::string collection;
        std::string destination;
        wxString expected;
    };
    const Case cases[] = {
        {"", "/tmp/o1", "Command Line Error: You must specify an icon collection file (*.VXICP)."},
        {"", "", "Command Line Error: You must specify an icon collection file (*.VXICP)."},
        {missing, "", "Command Line Error: Icon collection file not found (\"" + missing + "\")."},
        {missing, "/tmp/o1", "Command Line Error: Icon collection file not found (\"" + missing + "\")."},
        // A folder is not a collection file, and the line says what it is.
        {dir.Path(), "/tmp/o1", "Command Line Error: Icon collection file is a folder (\"" + dir.Path() + "\")."},
        {collection, "", "Command Line Error: You must specify a destination folder to generate icons in a collection."},
        // The destination need not exist: the generation makes it.
        {collection, dir.File("not/yet"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collection + " | " + c.destination);
        EXPECT_EQ(VxCheckCommandLineRun(c.collection, c.destination), c.expected);
    }
}

// Request 0 follows the system, giving 1 when it is light and 2 when it is dark. The other
// requests tried come back unchanged whatever the system says, including 3 and -1.
TEST(StartupChecks, InterfaceModeFollowsTheRequest)
{
    struct Case {
        int requested;
        bool systemDark;
        int expected;
    };
    const Case cases[] = {
        {0, false, 1}, {0, true, 2}, {1, true, 1}, {2, false, 2}, {3, true, 3}, {-1, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VxResolveInterfaceColorMode(c.requested, c.systemDark), c.expected)
            << c.requested << " " << c.systemDark;
}

TEST(StartupChecks, DisplayIsFoundInEitherVariable)
{
    ScopedEnv env;
    env.Unset("DISPLAY").Unset("WAYLAND_DISPLAY");
    EXPECT_FALSE(VxHasDisplay());
    // A variable set to an empty text counts as no display.
    env.Set("DISPLAY", "");
    EXPECT_FALSE(VxHasDisplay());
    env.Set("WAYLAND_DISPLAY", "wayland-0");
    EXPECT_TRUE(VxHasDisplay());
    env.Unset("WAYLAND_DISPLAY").Set("DISPLAY", ":99");
    EXPECT_TRUE(VxHasDisplay());
}

} // namespace
