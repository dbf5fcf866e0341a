#pragma once

// Where the program keeps user secrets (the proxy password): never in the
// configuration file, a log or the console. The process-wide store is the
// desktop's Secret Service (through libsecret) when one is running; without
// one (headless machines, CI) secrets are kept in memory for the run only.
// Tests put a fake store in place with VxSetCredentialStore.

#include <map>
#include <memory>

#include <wx/string.h>

class vxCredentialStore {
public:
    virtual ~vxCredentialStore() = default;

    // Stores the secret under the key, replacing an earlier one.
    virtual bool StoreSecret(const wxString& key, const wxString& secret) = 0;
    // Fills `secret` and returns true when the key holds one; otherwise
    // returns false and leaves `secret` empty.
    virtual bool LookupSecret(const wxString& key, wxString& secret) = 0;
    // Removes the key's secret; true also when there was none.
    virtual bool DeleteSecret(const wxString& key) = 0;
    // True when secrets outlive the process.
    virtual bool IsPersistent() const = 0;
};

// Secrets in memory, for the run only.
class vxMemoryCredentialStore : public vxCredentialStore {
public:
    bool StoreSecret(const wxString& key, const wxString& secret) override;
    bool LookupSecret(const wxString& key, wxString& secret) override;
    bool DeleteSecret(const wxString& key) override;
    bool IsPersistent() const override { return false; }

private:
    std::map<wxString, wxString> m_secrets;
};

// The desktop's Secret Service, or null when none is running on the session
// bus (nothing is started to find out).
std::unique_ptr<vxCredentialStore> VxCreateSecretServiceStore();

// The process-wide store, made on first use: the Secret Service when
// available, else memory. Main thread only.
vxCredentialStore& VxGetCredentialStore();

// Replaces the process-wide store (tests install a fake); null goes back to
// choosing on next use.
void VxSetCredentialStore(std::unique_ptr<vxCredentialStore> store);
