#include "Engine/Storage/SecretStore.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"

#include <libsecret/secret.h>

namespace engine {
namespace {

constexpr const char* kProfile = "profile";
constexpr const char* kKey = "key";

const SecretSchema* schema() {
    static const SecretSchema* const instance =
        secret_schema_new("com.lumo.mahjong.Credential", SECRET_SCHEMA_NONE, kProfile, SECRET_SCHEMA_ATTRIBUTE_STRING,
                          kKey, SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return instance;
}

/// Logs and frees the error, if there is one.
bool failed(GError* error) {
    if (!error) return false;
    logInfo("No keyring, so the sign-in lasts for this run only: %s", error->message);
    g_error_free(error);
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
    if (isNew && !m_keyringFailed && !profile.empty()) {
        GError* error = nullptr;
        gchar* value = secret_password_lookup_sync(schema(), nullptr, &error, kProfile, profile.c_str(), kKey,
                                                   key.c_str(), nullptr);
        if (value) entry->second = value;
        secret_password_free(value);
        m_keyringFailed = failed(error);
    }
    return entry->second;
}

void SecretStore::setText(const std::string& key, const std::string& value) {
    const std::string& profile = Files::instance().writableDirectory();
    m_known[{profile, key}] = value;
    if (m_keyringFailed || profile.empty()) return;

    GError* error = nullptr;
    if (value.empty())
        secret_password_clear_sync(schema(), nullptr, &error, kProfile, profile.c_str(), kKey, key.c_str(), nullptr);
    else
        secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, ("Mahjong: " + key).c_str(), value.c_str(),
                                   nullptr, &error, kProfile, profile.c_str(), kKey, key.c_str(), nullptr);
    m_keyringFailed = failed(error);
}

} // namespace engine
