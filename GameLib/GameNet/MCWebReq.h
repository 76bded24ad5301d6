// The way to every web service: sends requests, and hands their replies over as text or JSON on the main thread.
#pragma once

#include "GameLib/GameNet/HttpResponseEx.h"

#include <rapidjson/fwd.h>

#include <string_view>

class MCWebReq : public engine::RefCounted {
public:
    /// Receives the reply's body; the empty text when the request failed.
    using StringCallback = std::function<void(const std::string& reply)>;
    /// Is called only for a reply that is JSON.
    using JsonCallback = std::function<void(const rapidjson::Document& reply)>;
    /// Is called in its place when the request failed, or its reply is no JSON for a JSON callback. The reason is for
    /// the log: it never holds the query.
    using FailureCallback = std::function<void(const std::string& reason)>;
    using Fields = std::map<std::string, std::string>;

    static MCWebReq& instance();
    void init() {}

    // These POST. Any callback may be empty.
    void sendRequestDocumentUrl(const std::string& url, JsonCallback onJson, StringCallback onText,
                                const std::string& body = {}, FailureCallback onFailure = nullptr);
    void sendRequestStr(const std::string& url, StringCallback onText, const std::string& body = {});
    void sendRequestDocument(const std::string& url, JsonCallback onJson);

    /// A GET. The result only tells the request apart, and lives no longer than the response.
    HttpRequestEx* getFileEx(const std::string& url, HttpRequestEx::Callback callback);
    HttpRequestEx* getFile(const std::string& url, HttpRequestEx::Callback callback);

    // These upload a JPEG file.
    void sendFile(const std::string& url, const std::string& path, HttpRequestEx::Callback callback);
    void sendFileURLHeadImgaic(const std::string& url, const std::string& path, JsonCallback onJson);

    /// Appends key=value as they are, which signatures need. A value for a URL goes through urlEncode() first.
    static void pushValue(std::string& query, std::string_view key, std::string_view value);
    template <class T>
    static void pushValue(std::string& query, std::string_view key, const T& value) {
        if constexpr (std::is_arithmetic_v<T>)
            pushValue(query, key, std::to_string(value));
        else
            pushValue(query, key, std::string_view(value));
    }
    /// Percent-encodes all but letters, digits and "-._~".
    static std::string urlEncode(std::string_view value);
    static std::string joinMapToData(const Fields& fields);
    static std::string getPostData(const Fields& fields) { return joinMapToData(fields); }

    /// Empty, or 0, unless the document is an object with such a member of that type.
    static std::string getDataValueStr(const rapidjson::Document& document, const char* key);
    static int getDataValueInt(const rapidjson::Document& document, const char* key);

    /// The body of a response that succeeded; else the failure is logged and the text is empty.
    static std::string parseResData(HttpResponseEx* response);
    static bool parseDataByJson(const std::string& text, rapidjson::Document& document);
    static bool parseResByJson(HttpResponseEx* response, rapidjson::Document& document);

    /// Takes the addresses out of a directory service's reply.
    void CB_IP(const rapidjson::Document& document);

private:
    struct SendStructInfo {
        const HttpRequestEx* request;
        StringCallback onText;
        JsonCallback onJson;
        FailureCallback onFailure;
    };

    MCWebReq() = default;

    void sendPending(HttpRequestEx* request, JsonCallback onJson, StringCallback onText,
                     FailureCallback onFailure = nullptr);
    void resCallBack(HttpClientEx* client, HttpResponseEx* response);

    std::string m_webServiceRoot;
    std::string m_logonServerAddress;
    std::vector<SendStructInfo> m_pending;
};
