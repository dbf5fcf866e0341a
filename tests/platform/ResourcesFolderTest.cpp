/*
 * Checks that the resources folder comes from the environment override without its trailing slash,
 * and that an empty override still gives an absolute folder.
 */
#include <gtest/gtest.h>

#include "platform/ResourcesFolder.h"
#include "support/ScopedEnv.h"

TEST(ResourcesFolder, EnvironmentOverrideWins)
{
    ScopedEnv env;
    env.Set(kVxResourcesEnvironmentVariable, "/opt/res/");
    EXPECT_EQ(VxGetResourcesFolder(), "/opt/res");
}

TEST(ResourcesFolder, EmptyOverrideIsIgnored)
{
    ScopedEnv env;
    env.Set(kVxResourcesEnvironmentVariable, "");
    const wxString folder = VxGetResourcesFolder();
    EXPECT_FALSE(folder.empty());
    EXPECT_TRUE(folder.StartsWith("/"));
    EXPECT_FALSE(folder.EndsWith("/"));
}
