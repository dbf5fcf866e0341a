/*
 * Keeps one process-wide store in a function-local static, chosen when it is first asked for and
 * kept until replaced. The memory store is the fallback when no Secret Service store can be made.
 */
#include "platform/CredentialStore.h"

namespace {

std::unique_ptr<vxCredentialStore>& ProcessStore()
{
    static std::unique_ptr<vxCredentialStore> store;
    return store;
}

} // namespace

bool vxMemoryCredentialStore::StoreSecret(const wxString& key, const wxString& secret)
{
    m_secrets[key] = secret;
    return true;
}

bool vxMemoryCredentialStore::LookupSecret(const wxString& key, wxString& secret)
{
    secret.clear();
    const auto found = m_secrets.find(key);
    if (found == m_secrets.end())
        return false;
    secret = found->second;
    return true;
}

bool vxMemoryCredentialStore::DeleteSecret(const wxString& key)
{
    m_secrets.erase(key);
    return true;
}

vxCredentialStore& VxGetCredentialStore()
{
    std::unique_ptr<vxCredentialStore>& store = ProcessStore();
    if (!store) {
        store = VxCreateSecretServiceStore();
        if (!store)
            store = std::make_unique<vxMemoryCredentialStore>();
    }
    return *store;
}

void VxSetCredentialStore(std::unique_ptr<vxCredentialStore> store)
{
    // The previous store is destroyed here, so a reference obtained earlier from
    // VxGetCredentialStore must not be used afterwards.
    ProcessStore() = std::move(store);
}
