#pragma once

#include <sys/stat.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include "app/AppConfig.h"
#include "app/ConfigStore.h"
#include "app/OptionGlobals.h"
#include "platform/CredentialStore.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

// A credential store that remembers what it was asked, for the tests of the
// proxy password's road.
class RecordingCredentialStore : public vxCredentialStore {
public:
    bool StoreSecret(const wxString& key, const wxString& secret) override
    {
        ++stores;
        secrets[key] = secret;
        return true;
    }
    bool LookupSecret(const wxString& key, wxString& secret) override
    {
        ++lookups;
        secret.clear();
        const auto found = secrets.find(key);
        if (found == secrets.end())
            return false;
        secret = found->second;
        return true;
    }
    bool DeleteSecret(const wxString& key) override
    {
        ++deletes;
        secrets.erase(key);
        return true;
    }
    bool IsPersistent() const override { return true; }

    std::map<wxString, wxString> secrets;
    int stores = 0;
    int lookups = 0;
    int deletes = 0;
};

// Each test runs with its own HOME, XDG folders, resources and PATH, a fresh
// set of option globals and a recording credential store that outlives the
// runs of one test (as a real store outlives the program).
class AppConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_env.Set("HOME", m_home.Path())
            .Set("XDG_CONFIG_HOME", m_home.File("config"))
            .Set("XDG_DATA_HOME", m_home.File("data"))
            .Set("XDG_CACHE_HOME", m_home.File("cache"))
            .Set("EMBLEMIST_RESOURCES_DIR", m_home.File("resources"))
            .Set("PATH", m_home.File("bin"))
            .Set("LANG", "C")
            .Unset("LC_ALL")
            .Unset("LC_MESSAGES");
        ::mkdir(m_home.File("bin").c_str(), 0755);
        auto store = std::make_unique<RecordingCredentialStore>();
        m_store = store.get();
        VxSetCredentialStore(std::move(store));
        ResetOptionGlobals();
    }

    void TearDown() override
    {
        delete gAppConfig;
        gAppConfig = nullptr;
        VxSetCredentialStore(nullptr);
        ResetOptionGlobals();
    }

    std::string IniPath() const { return m_home.File("config/Emblemist.ini"); }

    void SeedIni(const std::string& text) { m_home.Write("config/Emblemist.ini", text); }

    // One run of the program: open, load, (changes), save, close.
    void Open()
    {
        delete gAppConfig;
        gAppConfig = VxCreateAppConfig();
        LoadAppConfig();
    }
    void Close()
    {
        SaveAppConfig();
        delete gAppConfig;
        gAppConfig = nullptr;
    }

    std::string Program(const std::string& name)
    {
        const std::string path = m_home.Write("bin/" + name, "#!/bin/sh\n");
        ::chmod(path.c_str(), 0755);
        return path;
    }

    // The ini file as (group, key, value) lines in file order.
    struct Line {
        std::string group, key, value;
    };
    std::vector<Line> IniLines() const
    {
        std::vector<Line> lines;
        std::string group;
        const std::string text = TempDir::Read(IniPath());
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            const std::string line = text.substr(start, end - start);
            start = end + 1;
            if (line.empty())
                continue;
            if (line.front() == '[') {
                group = line.substr(1, line.size() - 2);
                continue;
            }
            const size_t eq = line.find('=');
            lines.push_back({group, line.substr(0, eq), eq == std::string::npos ? "" : line.substr(eq + 1)});
        }
        return lines;
    }

    TempDir m_home;
    ScopedEnv m_env;
    RecordingCredentialStore* m_store = nullptr;
};
