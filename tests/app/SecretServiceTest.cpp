// The proxy password on the desktop's Secret Service for real. scripts/test.sh
// runs these cases in a session bus of their own with an unlocked keyring and
// says so through EMBLEMIST_EXPECT_SECRET_SERVICE; there a missing service is
// a failure. Elsewhere (a developer's machine without a session bus) they are
// skipped with a message.

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "AppConfigTestSupport.h"
#include "app/OptionGlobals.h"
#include "app/UpdateOptions.h"

namespace {

bool SecretServiceExpected()
{
    const char* value = std::getenv("EMBLEMIST_EXPECT_SECRET_SERVICE");
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

// A text no other run on the same keyring uses at the same time.
std::string Unique(const std::string& text)
{
    return text + "-" + std::to_string(static_cast<long>(::getpid()));
}

class SecretServiceTest : public AppConfigTest {
protected:
    void SetUp() override
    {
        AppConfigTest::SetUp();
        m_service = VxCreateSecretServiceStore();
        if (!m_service) {
            if (SecretServiceExpected())
                FAIL() << "EMBLEMIST_EXPECT_SECRET_SERVICE is set but no Secret Service "
                          "answers on the session bus";
            GTEST_SKIP() << "no Secret Service on the session bus; scripts/test.sh runs these "
                            "cases in a session of their own with an unlocked keyring";
        }
        // A developer's own stored proxy password is put back afterwards.
        m_hadPassword = m_service->LookupSecret(kVxProxyPasswordKey, m_previousPassword);
        // The program's own choice of store, as at a real start.
        VxSetCredentialStore(nullptr);
    }

    void TearDown() override
    {
        if (m_service) {
            if (m_hadPassword)
                EXPECT_TRUE(m_service->StoreSecret(kVxProxyPasswordKey, m_previousPassword));
            else
                EXPECT_TRUE(m_service->DeleteSecret(kVxProxyPasswordKey));
        }
        AppConfigTest::TearDown();
    }

    // A new process's store: nothing of the earlier runs kept in memory.
    static void NewRun()
    {
        VxSetCredentialStore(nullptr);
        ResetOptionGlobals();
    }

    std::unique_ptr<vxCredentialStore> m_service;
    bool m_hadPassword = false;
    wxString m_previousPassword;
};

} // namespace

TEST_F(SecretServiceTest, StoresReadsBackAndDeletesASecret)
{
    const wxString key = Unique("EmblemistTest/Secret");
    const wxString secret = wxString::FromUTF8(Unique("s\303\251cret w1th blanks").c_str());
    EXPECT_TRUE(m_service->IsPersistent());
    EXPECT_TRUE(m_service->StoreSecret(key, "first"));
    EXPECT_TRUE(m_service->StoreSecret(key, secret));

    // Another store object finds it: it lives in the service, not in memory.
    std::unique_ptr<vxCredentialStore> other = VxCreateSecretServiceStore();
    ASSERT_NE(other, nullptr);
    wxString found;
    EXPECT_TRUE(other->LookupSecret(key, found));
    EXPECT_EQ(found, secret);

    EXPECT_TRUE(other->DeleteSecret(key));
    found = "stale";
    EXPECT_FALSE(m_service->LookupSecret(key, found));
    EXPECT_TRUE(found.empty());
    // Deleting what is not there is no failure.
    EXPECT_TRUE(m_service->DeleteSecret(key));
}

TEST_F(SecretServiceTest, ProxyPasswordLivesInTheKeyringAndNeverInTheSettingsFile)
{
    const std::string password = Unique("Pr0xy-S\303\251cret");
    const wxString wide = wxString::FromUTF8(password.c_str());

    // An older file kept it in the clear: the first run moves it.
    const std::string options =
        "[Options]\nProxyWithAuthentication=1\nProxyAuthenticationUsername=joe\n";
    SeedIni(options + "ProxyAuthenticationPassword=" + password + "\n");
    Open();
    EXPECT_TRUE(VxGetCredentialStore().IsPersistent());
    EXPECT_EQ(gsProxyAuthenticationPassword, wide);
    Close();
    std::string text = TempDir::Read(IniPath());
    EXPECT_EQ(text.find(password), std::string::npos) << text;
    EXPECT_EQ(text.find("ProxyAuthenticationPassword"), std::string::npos) << text;
    EXPECT_NE(text.find("ProxyAuthenticationUsername=joe"), std::string::npos) << text;
    wxString stored;
    EXPECT_TRUE(m_service->LookupSecret(kVxProxyPasswordKey, stored));
    EXPECT_EQ(stored, wide);

    // The next run reads it back from the keyring; a changed password goes
    // there too.
    NewRun();
    Open();
    EXPECT_EQ(gsProxyAuthenticationPassword, wide);
    const std::string changed = Unique("changed");
    gsProxyAuthenticationPassword = changed;
    Close();
    text = TempDir::Read(IniPath());
    EXPECT_EQ(text.find(changed), std::string::npos) << text;
    EXPECT_EQ(text.find(password), std::string::npos) << text;
    NewRun();
    Open();
    EXPECT_EQ(gsProxyAuthenticationPassword, changed);

    // Emptied in the preferences: the keyring's item goes.
    gsProxyAuthenticationPassword.clear();
    Close();
    EXPECT_FALSE(m_service->LookupSecret(kVxProxyPasswordKey, stored));
    NewRun();
    Open();
    EXPECT_TRUE(gsProxyAuthenticationPassword.empty());
    Close();
    EXPECT_EQ(TempDir::Read(IniPath()).find("ProxyAuthenticationPassword"), std::string::npos);
}
