// The update server's address: the build setting, overridden by the
// environment, and the download page on it.

#include "app/UpdateServer.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

// Without a scheme the address counts as https, and the scheme is recognised in capitals too.
// Surrounding blanks and a single closing slash are dropped, and a port stays part of the host. An
// address with no host, with a path or with a user name is refused.
TEST(UpdateServerTest, AddressTextsGiveHostAndScheme)
{
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        bool https;
    };
    const Case cases[] = {
        {"https://127.0.0.1:8443", true, "127.0.0.1:8443", true},
        {"http://127.0.0.1:8080", true, "127.0.0.1:8080", false},
        {"HTTP://updates.example.invalid/", true, "updates.example.invalid", false},
        {"updates.example.invalid", true, "updates.example.invalid", true},
        {" https://h ", true, "h", true},
        {"", false, "", true},
        {"https://", false, "", true},
        {"http://h/emblemist", false, "", true},
        {"http://user@h", false, "", true},
    };
    for (const Case& c : cases) {
        vxUpdateServer server;
        EXPECT_EQ(VxParseUpdateServer(c.text, server), c.ok) << c.text;
        // Host and scheme are compared just for accepted texts, so the values in the refused rows
        // are not checked.
        if (c.ok) {
            EXPECT_EQ(server.host, c.host) << c.text;
            EXPECT_EQ(server.https, c.https) << c.text;
        }
    }
}

TEST(UpdateServerTest, TheEnvironmentOverridesTheBuildSettingWhenItNamesAHost)
{
    ScopedEnv env;
    env.Set("EMBLEMIST_UPDATE_SERVER", "http://127.0.0.1:9");
    EXPECT_EQ(VxUpdateServer().host, "127.0.0.1:9");
    EXPECT_FALSE(VxUpdateServer().https);
    EXPECT_EQ(VxDownloadPageAddress(), "http://127.0.0.1:9/download/em-mac.html");

    // A scheme without a host does not parse, so the build setting applies. Removing the variable
    // afterwards must give the same host.
    env.Set("EMBLEMIST_UPDATE_SERVER", "https://");
    const vxUpdateServer built = VxUpdateServer();
    env.Unset("EMBLEMIST_UPDATE_SERVER");
    EXPECT_EQ(VxUpdateServer().host, built.host);
    EXPECT_FALSE(built.host.empty());
    // The build setting can differ between builds, so the expected address is put together from
    // the server just read.
    EXPECT_EQ(VxDownloadPageAddress(), (built.https ? "https://" : "http://") + built.host +
                                           "/download/em-mac.html");
}
