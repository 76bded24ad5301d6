// What came of an HTTP request.
#pragma once

#include "GameLib/GameNet/HttpRequestEx.h"

class HttpResponseEx : public engine::RefCounted {
public:
    static constexpr int kNoStatus = -1;

    explicit HttpResponseEx(HttpRequestEx* request) : m_request(request) {}

    HttpRequestEx* getHttpRequest() const { return m_request; }

    /// Whether the transfer completed with a status from 200 to 299.
    bool isSucceed() const { return m_succeeded; }
    void setSucceed(bool succeeded) { m_succeeded = succeeded; }

    std::vector<char>* getResponseData() { return &m_body; }
    /// The header lines as they were received.
    std::vector<char>* getResponseHeader() { return &m_header; }

    int getResponseCode() const { return m_code; }
    void setResponseCode(int code) { m_code = code; }

    /// Why the transfer did not complete; empty when it did.
    const char* getErrorBuffer() const { return m_error.c_str(); }
    void setErrorBuffer(const char* text) { m_error = text; }

private:
    engine::Strong<HttpRequestEx> m_request;
    bool m_succeeded = false;
    std::vector<char> m_body;
    std::vector<char> m_header;
    int m_code = kNoStatus;
    std::string m_error;
};
