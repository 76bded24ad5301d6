// One HTTP request. It must not be changed once it has been handed to the client.
#pragma once

#include "Engine/Base/RefCounted.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class HttpClientEx;
class HttpResponseEx;

class HttpRequestEx : public engine::RefCounted {
public:
    enum class Type : std::int32_t { Get, Post, Put, Delete, Upload, None };
    using Callback = std::function<void(HttpClientEx* client, HttpResponseEx* response)>;
    using FileData = std::map<std::string, std::string>;

    static constexpr const char* kFilePath = "filePath";
    static constexpr const char* kContentType = "contentType";
    static constexpr const char* kFileName = "fileName";

    Type getRequestType() const { return m_type; }
    void setRequestType(Type type) { m_type = type; }

    const char* getUrl() const { return m_url.c_str(); }
    void setUrl(const char* url) { m_url = url; }

    /// The body of a POST or PUT. Never null.
    const char* getRequestData() const { return m_body.data(); }
    std::size_t getRequestDataSize() const { return m_body.size(); }
    void setRequestData(const char* data, std::size_t size) { m_body.assign(data, size); }

    /// The tag and the user data are the sender's own.
    const std::string& getTag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }

    const Callback& getCallback() const { return m_callback; }
    void setResponseCallback(Callback callback) { m_callback = std::move(callback); }

    /// Called when there is no callback. The request keeps the target alive.
    template <class T>
    void setResponseCallback(T* target, void (T::*selector)(HttpClientEx*, HttpResponseEx*)) {
        m_target = target;
        m_selector = target && selector ? Callback(std::bind_front(selector, target)) : nullptr;
    }
    engine::RefCounted* getTarget() const { return m_target; }
    /// Already bound to the target.
    const Callback& getSelector() const { return m_selector; }

    /// Lines of the form "Name: value".
    std::vector<std::string> getHeaders() const { return m_headers; }
    void setHeaders(std::vector<std::string> headers) { m_headers = std::move(headers); }

    /// What an upload sends. The first call's values stay.
    void setFile(const std::string& filePath, const std::string& contentType, const std::string& fileName) {
        m_file.insert({{kFilePath, filePath}, {kContentType, contentType}, {kFileName, fileName}});
    }
    FileData getFileData() const { return m_file; }

private:
    Type m_type = Type::None;
    std::string m_url;
    std::string m_body;
    std::string m_tag;
    engine::Strong<engine::RefCounted> m_target;
    Callback m_selector;
    Callback m_callback;
    void* m_userData = nullptr;
    std::vector<std::string> m_headers;
    FileData m_file;
};
