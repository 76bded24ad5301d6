// Script values: the settings and the user-visible texts of the client, by key. Each type has keys of its own.
//
//     const int port = ScriptData<int>("Port").Value();
#pragma once

#include "Engine/Base/Check.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Log.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>

/// The store of all script values: int, float, std::string, engine::Point and engine::Size.
class ScriptDataManager {
public:
    template <class T>
    using Values = std::map<std::string, T, std::less<>>;

    static ScriptDataManager* getInterface();

    template <class T>
    static Values<T>& S_LIST() {
        return getInterface()->values<T>();
    }

    /// The first value of a key stays.
    template <class T>
    void addValue(const std::string& key, const T& value) {
        if (!values<T>().try_emplace(key, value).second) engine::logInfo("have already Value %s", key.c_str());
    }

    template <class T>
    void setValue(const std::string& key, const T& value) {
        values<T>().insert_or_assign(key, value);
    }

    template <class T>
    bool haveValue(std::string_view key) const {
        return std::get<Values<T>>(m_values).contains(key);
    }

    void clear();

private:
    ScriptDataManager() = default;

    template <class T>
    Values<T>& values() {
        return std::get<Values<T>>(m_values);
    }

    static inline ScriptDataManager* s_pInterface = nullptr;

    std::tuple<Values<int>, Values<float>, Values<std::string>, Values<engine::Point>, Values<engine::Size>> m_values;
};

/// A copy of one script value. A missing key is reported, and reads as empty or zero.
template <class T>
class ScriptData {
public:
    explicit ScriptData(std::string_view key) {
        const auto& values = ScriptDataManager::S_LIST<T>();
        const auto found = values.find(key);
        if (VERIFY(found != values.end(), std::string(key) + " Can't Find ScriptConstValue")) m_value = found->second;
    }

    const T& Value() const& { return m_value; }
    T Value() && { return std::move(m_value); }

private:
    T m_value{};
};
