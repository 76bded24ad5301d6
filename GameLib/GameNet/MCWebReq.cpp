#include "GameLib/GameNet/MCWebReq.h"

#include "Engine/Base/Check.h"
#include "Engine/Base/Log.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/GameNet/HttpClientEx.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace {

HttpRequestEx* makeRequest(HttpRequestEx::Type type, const std::string& url) {
    auto* request = engine::make<HttpRequestEx>();
    request->setRequestType(type);
    request->setUrl(url.c_str());
    return request;
}

HttpRequestEx* makeUpload(const std::string& url, const std::string& path) {
    VERIFY(!path.empty());
    HttpRequestEx* request = makeRequest(HttpRequestEx::Type::Upload, url);
    request->setFile(path, "image/jpeg", "img");
    return request;
}

void send(HttpRequestEx* request, HttpRequestEx::Callback callback) {
    request->setResponseCallback(std::move(callback));
    HttpClientEx::getInstance()->sendImmediate(request);
}

const rapidjson::Value* findMember(const rapidjson::Document& document, const char* key) {
    if (!document.IsObject()) return nullptr;
    const auto member = document.FindMember(key);
    return member == document.MemberEnd() ? nullptr : &member->value;
}

/// The transfer's message, or the status that the server answered with.
std::string failureOf(const HttpResponseEx& response) {
    if (*response.getErrorBuffer() != '\0') return response.getErrorBuffer();
    return "status " + std::to_string(response.getResponseCode());
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

} // namespace

MCWebReq& MCWebReq::instance() {
    static MCWebReq service;
    return service;
}

void MCWebReq::sendRequestDocumentUrl(const std::string& url, JsonCallback onJson, StringCallback onText,
                                      const std::string& body, FailureCallback onFailure) {
    HttpRequestEx* request = makeRequest(HttpRequestEx::Type::Post, url);
    request->setRequestData(body.data(), body.size());
    // The query carries codes, tokens and keys.
    utility::log("web url:%s", url.substr(0, url.find('?')).c_str());
    sendPending(request, std::move(onJson), std::move(onText), std::move(onFailure));
}

void MCWebReq::sendRequestStr(const std::string& url, StringCallback onText, const std::string& body) {
    sendRequestDocumentUrl(url, nullptr, std::move(onText), body);
}

void MCWebReq::sendRequestDocument(const std::string& url, JsonCallback onJson) {
    sendRequestDocumentUrl(url, std::move(onJson), nullptr);
}

HttpRequestEx* MCWebReq::getFileEx(const std::string& url, HttpRequestEx::Callback callback) {
    HttpRequestEx* request = makeRequest(HttpRequestEx::Type::Get, url);
    send(request, std::move(callback));
    return request;
}

HttpRequestEx* MCWebReq::getFile(const std::string& url, HttpRequestEx::Callback callback) {
    return getFileEx(url, std::move(callback));
}

void MCWebReq::sendFile(const std::string& url, const std::string& path, HttpRequestEx::Callback callback) {
    send(makeUpload(url, path), std::move(callback));
}

void MCWebReq::sendFileURLHeadImgaic(const std::string& url, const std::string& path, JsonCallback onJson) {
    sendPending(makeUpload(url, path), std::move(onJson), nullptr);
}

void MCWebReq::sendPending(HttpRequestEx* request, JsonCallback onJson, StringCallback onText,
                           FailureCallback onFailure) {
    send(request, std::bind_front(&MCWebReq::resCallBack, this));
    m_pending.push_back({request, std::move(onText), std::move(onJson), std::move(onFailure)});
}

void MCWebReq::resCallBack(HttpClientEx*, HttpResponseEx* response) {
    const auto found = std::ranges::find(m_pending, response->getHttpRequest(), &SendStructInfo::request);
    if (!VERIFY(found != m_pending.end())) return;
    const SendStructInfo pending = std::move(*found);
    m_pending.erase(found);

    if (pending.onText) pending.onText(parseResData(response));
    rapidjson::Document document;
    if (pending.onJson && parseResByJson(response, document)) return pending.onJson(document);
    if (!pending.onFailure) return;
    if (!response->isSucceed())
        pending.onFailure(failureOf(*response));
    else if (pending.onJson)
        pending.onFailure("the reply is no JSON");
}

void MCWebReq::pushValue(std::string& query, std::string_view key, std::string_view value) {
    if (!query.empty() && query.back() != '?') query += '&';
    query.append(key).append("=").append(value);
}

std::string MCWebReq::urlEncode(std::string_view value) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += {'%', kDigits[byte >> 4], kDigits[byte & 0x0F]};
    }
    return encoded;
}

std::string MCWebReq::joinMapToData(const Fields& fields) {
    std::string data;
    for (const auto& [key, value] : fields)
        data.append(data.empty() ? "" : "&").append(key).append("=").append(value);
    return data;
}

std::string MCWebReq::getDataValueStr(const rapidjson::Document& document, const char* key) {
    const rapidjson::Value* value = findMember(document, key);
    return value && value->IsString() ? value->GetString() : "";
}

int MCWebReq::getDataValueInt(const rapidjson::Document& document, const char* key) {
    const rapidjson::Value* value = findMember(document, key);
    return value && value->IsInt() ? value->GetInt() : 0;
}

std::string MCWebReq::parseResData(HttpResponseEx* response) {
    if (response->isSucceed()) return {response->getResponseData()->begin(), response->getResponseData()->end()};
    engine::logInfo("error:%s, code:%ld", response->getErrorBuffer(), long{response->getResponseCode()});
    engine::logInfo("WebReq::getParseResData error = %s", response->getErrorBuffer());
    return {};
}

bool MCWebReq::parseDataByJson(const std::string& text, rapidjson::Document& document) {
    if (text.empty()) return false;
    // Iteratively, so that deep nesting cannot exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    if (document.HasParseError()) engine::logInfo("%d", document.GetParseError());
    return !document.HasParseError();
}

bool MCWebReq::parseResByJson(HttpResponseEx* response, rapidjson::Document& document) {
    return parseDataByJson(parseResData(response), document);
}

void MCWebReq::CB_IP(const rapidjson::Document& document) {
    m_webServiceRoot = getDataValueStr(document, "web_service_root");
    m_logonServerAddress = getDataValueStr(document, "logon_server_ip");
}
