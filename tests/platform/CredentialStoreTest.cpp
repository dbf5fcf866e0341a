/*
 * Checks the in-memory credential store key by key, and how the process-wide store is chosen. That
 * store outlives a single test, so the tests that replace it pass nullptr at the end and leave no
 * fake installed for later ones.
 */
#include <gtest/gtest.h>

#include "platform/CredentialStore.h"
#include "support/ScopedEnv.h"

TEST(CredentialStore, MemoryStoreKeepsSecretsPerKey)
{
    vxMemoryCredentialStore store;
    wxString secret = "stale";
    EXPECT_FALSE(store.LookupSecret("a", secret));
    EXPECT_TRUE(secret.empty());

    EXPECT_TRUE(store.StoreSecret("a", "first"));
    EXPECT_TRUE(store.StoreSecret("b", "other"));
    // The literal is split because a hex escape takes in every hex digit after it, and the c of
    // "cret" is one.
    EXPECT_TRUE(store.StoreSecret("a", wxString::FromUTF8("s\xC3\xA9" "cret")));
    EXPECT_TRUE(store.LookupSecret("a", secret));
    EXPECT_EQ(secret, wxString::FromUTF8("s\xC3\xA9" "cret"));

    EXPECT_TRUE(store.DeleteSecret("a"));
    // Deleting a key that is already gone still succeeds.
    EXPECT_TRUE(store.DeleteSecret("a"));
    EXPECT_FALSE(store.LookupSecret("a", secret));
    EXPECT_TRUE(store.LookupSecret("b", secret));
    EXPECT_EQ(secret, "other");
    EXPECT_FALSE(store.IsPersistent());
}

TEST(CredentialStore, WithoutSessionBusFallsBackToMemory)
{
    ScopedEnv env;
    env.Unset("DBUS_SESSION_BUS_ADDRESS").Unset("XDG_RUNTIME_DIR");
    EXPECT_EQ(VxCreateSecretServiceStore(), nullptr);

    VxSetCredentialStore(nullptr);
    vxCredentialStore& store = VxGetCredentialStore();
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(&store, &VxGetCredentialStore());
    VxSetCredentialStore(nullptr);
}

TEST(CredentialStore, InstalledStoreIsTheProcessStore)
{
    auto fake = std::make_unique<vxMemoryCredentialStore>();
    // Taken before the move, which leaves fake null.
    vxCredentialStore* raw = fake.get();
    VxSetCredentialStore(std::move(fake));
    EXPECT_EQ(&VxGetCredentialStore(), raw);
    VxSetCredentialStore(nullptr);
}
