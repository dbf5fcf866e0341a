// The credential store on the desktop's Secret Service (GNOME Keyring,
// KWallet and others), through libsecret's synchronous calls.
#include "platform/CredentialStore.h"

#include <libsecret/secret.h>

#include <wx/filename.h>
#include <wx/utils.h>

namespace {

const char* const kServiceName = "org.freedesktop.secrets";
const int kBusTimeoutMs = 2000;

// Store, lookup and delete all pass this one schema and its "key" attribute, so an item written by
// one is found by the others. The schema name takes part in the match, so changing it would hide
// the secrets already stored. The null entry ends the attribute list.
const SecretSchema* Schema()
{
    static const SecretSchema schema = {
        "com.vendrum.Emblemist.Secret",
        SECRET_SCHEMA_NONE,
        {
            {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &schema;
}

// Whether a session bus address is known without letting GIO start one.
bool SessionBusConfigured()
{
    // A non-empty address counts as configured without being tried. Otherwise a "bus" entry must
    // exist in the runtime folder.
    wxString address;
    if (wxGetEnv("DBUS_SESSION_BUS_ADDRESS", &address) && !address.empty())
        return true;
    wxString runtime;
    return wxGetEnv("XDG_RUNTIME_DIR", &runtime) && !runtime.empty() &&
           wxFileName::Exists(runtime + "/bus");
}

// Whether the bus lists `name` in the reply of `method` (ListNames or
// ListActivatableNames).
bool BusListsName(GDBusConnection* bus, const char* method, const char* name)
{
    GError* error = nullptr;
    // A reply of another type than "(as)" is reported as an error too, so a null reply covers
    // every failure, the timeout included.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
        nullptr, G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE, kBusTimeoutMs, nullptr, &error);
    if (reply == nullptr) {
        g_clear_error(&error);
        return false;
    }
    bool listed = false;
    GVariantIter* names = nullptr;
    g_variant_get(reply, "(as)", &names);
    const gchar* each = nullptr;
    // "&s" borrows each string from the reply, so the loop may stop early with nothing to free,
    // but the reply has to be released after the last comparison.
    while (!listed && g_variant_iter_loop(names, "&s", &each))
        listed = g_strcmp0(each, name) == 0;
    g_variant_iter_free(names);
    g_variant_unref(reply);
    return listed;
}

bool SecretServiceAvailable()
{
    if (!SessionBusConfigured())
        return false;
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (bus == nullptr) {
        g_clear_error(&error);
        return false;
    }
    // A service that is not running yet still counts when the bus can start it on demand. The
    // second question is asked only when the first finds nothing.
    const bool available = BusListsName(bus, "ListNames", kServiceName) ||
                           BusListsName(bus, "ListActivatableNames", kServiceName);
    g_object_unref(bus);
    return available;
}

class vxSecretServiceStore : public vxCredentialStore {
public:
    bool StoreSecret(const wxString& key, const wxString& secret) override
    {
        GError* error = nullptr;
        // The UTF-8 buffers are temporaries that live until the whole call ends, which is enough
        // because the call is synchronous. The last null ends the attribute list.
        const gboolean stored = secret_password_store_sync(
            Schema(), SECRET_COLLECTION_DEFAULT, "Emblemist", secret.utf8_str().data(), nullptr,
            &error, "key", key.utf8_str().data(), nullptr);
        g_clear_error(&error);
        return stored != FALSE;
    }

    bool LookupSecret(const wxString& key, wxString& secret) override
    {
        // Cleared first, so the caller never keeps an old value after a failed lookup. A missing
        // key and a service error both give false.
        secret.clear();
        GError* error = nullptr;
        gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "key",
                                                   key.utf8_str().data(), nullptr);
        g_clear_error(&error);
        if (found == nullptr)
            return false;
        secret = wxString::FromUTF8(found);
        secret_password_free(found);
        return true;
    }

    bool DeleteSecret(const wxString& key) override
    {
        GError* error = nullptr;
        secret_password_clear_sync(Schema(), nullptr, &error, "key", key.utf8_str().data(),
                                   nullptr);
        // Read before the error is cleared, since clearing sets the pointer to null. The call's
        // own result is not used: it is also false when nothing matched, and deleting an absent
        // key counts as success here.
        const bool ok = error == nullptr;
        g_clear_error(&error);
        return ok;
    }

    bool IsPersistent() const override { return true; }
};

} // namespace

std::unique_ptr<vxCredentialStore> VxCreateSecretServiceStore()
{
    // Checked once for each store created; a null result tells the caller that this kind of store
    // can't be used.
    if (!SecretServiceAvailable())
        return nullptr;
    return std::make_unique<vxSecretServiceStore>();
}
