#include "Engine/Storage/SecretStore.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/SharedLibrary.h"
#include "Engine/Storage/Files.h"

#include <libsecret/secret.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {
namespace {

constexpr const char* kProfile = "profile";
constexpr const char* kKey = "key";

// The functions of libsecret that the store uses, named without their prefix.
// clang-format off
#define SECRET_FUNCTIONS(F)                                                                                           \
    F(schema_new) F(password_lookup_sync) F(password_free) F(password_store_sync) F(password_clear_sync)
/// Binds the function to the library's of that name, as an element of a list.
#define SECRET_BIND(name) symbols.bind(secret.name, "secret_" #name),
// clang-format on

struct Secret {
#define SECRET_MEMBER(name) decltype(&secret_##name) name = nullptr; // NOLINT(bugprone-macro-parentheses)
    SECRET_FUNCTIONS(SECRET_MEMBER)
#undef SECRET_MEMBER
    decltype(&g_error_free) errorFree = nullptr; ///< Of the library's own GLib.
    const SecretSchema* schema = nullptr;
};

/// Whether the session bus, over which the keyring answers, could be reached: one that is named, one at its usual
/// place, or one that is started for the display. Without it the keyring's library is not even loaded.
bool hasSessionBus() {
    constexpr std::string_view kNoBus = "disabled:";
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address != kNoBus;
    std::error_code error;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        if (std::filesystem::exists(std::filesystem::path(runtime) / "bus", error)) return true;
    }
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

constexpr const char* kSecretFile = fileForMajorVersion(SECRET_MAJOR_VERSION, {{0, "libsecret-1.so.0"}});

Library<Secret>& secretLibrary = Library<Secret>::declare(
    kSecretFile, "keyring",
    [](const Symbols& symbols, Secret& secret) {
        const std::array bound{SECRET_FUNCTIONS(SECRET_BIND) symbols.bind(secret.errorFree, "g_error_free")};
        if (!std::ranges::all_of(bound, std::identity{})) return false;
        secret.schema =
            secret.schema_new("com.lumo.mahjong.Credential", SECRET_SCHEMA_NONE, kProfile,
                              SECRET_SCHEMA_ATTRIBUTE_STRING, kKey, SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
        return true;
    },
    hasSessionBus);

/// The keyring's functions, unless an earlier try failed. Null, and then it is not tried again, without a bus.
const Secret* reachKeyring(bool& failed) {
    if (failed) return nullptr;
    if (!hasSessionBus()) {
        logInfo("No keyring, so the sign-in lasts for this run only: there is no session bus");
        failed = true;
        return nullptr;
    }
    return secretLibrary.functions();
}

/// Logs and frees the error, if there is one.
bool failed(const Secret& secret, GError* error) {
    if (!error) return false;
    logInfo("No keyring, so the sign-in lasts for this run only: %s", error->message);
    secret.errorFree(error);
    return true;
}

} // namespace

SecretStore& SecretStore::instance() {
    static SecretStore store;
    return store;
}

std::string SecretStore::text(const std::string& key) {
    const std::string& profile = Files::instance().writableDirectory();
    const auto [entry, isNew] = m_known.try_emplace({profile, key});
    const Secret* const secret = isNew && !profile.empty() ? reachKeyring(m_keyringFailed) : nullptr;
    if (secret) {
        GError* error = nullptr;
        gchar* value = secret->password_lookup_sync(secret->schema, nullptr, &error, kProfile, profile.c_str(), kKey,
                                                    key.c_str(), nullptr);
        if (value) entry->second = value;
        secret->password_free(value);
        m_keyringFailed = failed(*secret, error);
    }
    return entry->second;
}

void SecretStore::setText(const std::string& key, const std::string& value) {
    const std::string& profile = Files::instance().writableDirectory();
    m_known[{profile, key}] = value;
    const Secret* const secret = profile.empty() ? nullptr : reachKeyring(m_keyringFailed);
    if (!secret) return;

    GError* error = nullptr;
    if (value.empty())
        secret->password_clear_sync(secret->schema, nullptr, &error, kProfile, profile.c_str(), kKey, key.c_str(),
                                    nullptr);
    else
        secret->password_store_sync(secret->schema, SECRET_COLLECTION_DEFAULT, ("Mahjong: " + key).c_str(),
                                    value.c_str(), nullptr, &error, kProfile, profile.c_str(), kKey, key.c_str(),
                                    nullptr);
    m_keyringFailed = failed(*secret, error);
}

} // namespace engine
