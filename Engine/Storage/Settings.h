// The key-value store: small values that last from one run to the next, in one file of the writable directory.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// A getter answers its fallback when the key is absent or its value is not of that kind. A change is written at
/// once, and replaces the file in one step; a damaged file reads as empty. A file that is there but cannot be read is
/// never written over: changes then last only as long as the run. The file is plain text: no secrets.
class Settings {
public:
    static Settings& instance();

    std::string text(std::string_view key, std::string_view fallback = {});
    int integer(std::string_view key, int fallback = 0);
    float real(std::string_view key, float fallback = 0);
    bool flag(std::string_view key, bool fallback = false);

    void setText(std::string_view key, std::string_view value);
    void setInteger(std::string_view key, int value);
    void setReal(std::string_view key, float value);
    void setFlag(std::string_view key, bool value);

    void remove(std::string_view key);

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Those of the present writable directory. While there is none they are kept in memory only.
    Values& values();
    void load();
    void save() const;

    std::string m_directory;
    Values m_values;
    bool m_keptAsFound = false; ///< The file could not be read, so it is not to be replaced.
};

} // namespace engine
