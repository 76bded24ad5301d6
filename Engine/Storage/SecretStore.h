// Protected storage for credentials: the desktop's keyring, reached through the Secret Service.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace engine {

/// Each writable directory has values of its own. A change is stored at once. Where no keyring answers, the values
/// last as long as this object: they never reach a plain file.
class SecretStore {
public:
    static SecretStore& instance();

    /// Empty when absent.
    std::string text(const std::string& key);
    /// The empty text removes the value.
    void setText(const std::string& key, const std::string& value);

private:
    std::map<std::pair<std::string, std::string>, std::string> m_known; ///< By profile and key.
    bool m_keyringFailed = false; ///< It is not asked again, since each failure may take long or show a prompt.
};

} // namespace engine
