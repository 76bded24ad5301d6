/*
 * Performs one HTTP request with libcurl and blocks the calling thread until it ends. libcurl is
 * loaded at run time, so calls go through the Curl table of function pointers. In
 * runHttpTransfer() a CURLRaii takes the shared options in init(), those of the request type in
 * setMethod(), and then runs in perform(); a step that fails stops the rest. Body and header bytes
 * arrive through appendChunk() straight into the response, and isAbandoned() lets the client break
 * off a running transfer.
 */
#include "GameLib/GameNet/HttpTransfer.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/SharedLibrary.h"
#include "GameLib/GameNet/HttpResponseEx.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <functional>

namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 10;

// The functions of libcurl that a transfer uses, named without their prefix.
// clang-format off
#define CURL_FUNCTIONS(F)                                                                                             \
    F(global_init) F(easy_init) F(easy_cleanup) F(easy_setopt) F(easy_perform) F(easy_getinfo) F(easy_strerror)     \
    F(slist_append) F(slist_free_all) F(mime_init) F(mime_free) F(mime_addpart) F(mime_name) F(mime_filedata)       \
    F(mime_type) F(mime_data)
/// Binds the function to the library's of that name, as an element of a list.
#define CURL_BIND(name) symbols.bind(curl.name, "curl_" #name),
// clang-format on

struct Curl {
#define CURL_MEMBER(name) decltype(&curl_##name) name = nullptr; // NOLINT(bugprone-macro-parentheses)
    // Turns a name such as easy_init into a member with the type of curl_easy_init, null until
    // bound.
    CURL_FUNCTIONS(CURL_MEMBER)
#undef CURL_MEMBER
};

/// libcurl has kept the file name of its fourth interface through its versions 7 and 8.
constexpr const char* kCurlFile = engine::fileForMajorVersion(
    LIBCURL_VERSION_MAJOR, {{7, "libcurl.so.4"}, {8, "libcurl.so.4"}}); // NOLINT(readability-magic-numbers)

engine::Library<Curl>& curlLibrary =
    engine::Library<Curl>::declare(kCurlFile, "web requests", [](const engine::Symbols& symbols, Curl& curl) {
        const std::array bound{CURL_FUNCTIONS(CURL_BIND)};
        // Transfers call these pointers without a null test, so one missing function makes the
        // whole load fail.
        if (!std::ranges::all_of(bound, std::identity{})) return false;
        const CURLcode started = curl.global_init(CURL_GLOBAL_DEFAULT);
        if (started == CURLE_OK) return true;
        engine::logError("Cannot start libcurl: %s", curl.easy_strerror(started));
        return false;
    });

/// Loaded and started once for the process; null when there is no libcurl.
const Curl* loadCurl() {
    return curlLibrary.functions();
}

/// Only once the library has been found.
const Curl& libcurl() {
    return *loadCurl();
}

std::size_t appendChunk(char* chunk, std::size_t size, std::size_t count, void* destination) {
    auto& bytes = *static_cast<std::vector<char>*>(destination);
    const std::size_t length = size * count;
    // Written as a subtraction so that no sum can overflow; bytes never holds more than the limit.
    // With 10 bytes of room, a chunk of 11 is refused whole and the transfer fails. Body and
    // header are separate vectors, so the limit applies to each on its own.
    if (length > kMaxHttpReplySize - bytes.size()) return CURL_WRITEFUNC_ERROR;
    bytes.insert(bytes.end(), chunk, chunk + length);
    return length;
}

// libcurl calls this during the transfer, and a result other than 0 makes it stop.
int isAbandoned(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *static_cast<const std::atomic<bool>*>(flag) ? 1 : 0;
}

/// Owns one libcurl transfer.
class CURLRaii {
public:
    explicit CURLRaii(const HttpSettings& settings) : m_settings(settings) {}
    CURLRaii(const CURLRaii&) = delete;
    CURLRaii& operator=(const CURLRaii&) = delete;
    ~CURLRaii() {
        // The handle goes first because it still refers to the form and the headers. These calls
        // accept null, so a half-built transfer is freed the same way.
        libcurl().easy_cleanup(m_curl);
        libcurl().mime_free(m_form);
        libcurl().slist_free_all(m_headers);
    }

    template <class T>
    bool setOption(CURLoption option, T value) {
        return libcurl().easy_setopt(m_curl, option, value) == CURLE_OK;
    }

    bool init(const HttpRequestEx& request, curl_write_callback writeBody, std::vector<char>* body,
              curl_write_callback writeHeader, std::vector<char>* header, char* errorBuffer) {
        return m_curl && setOption(CURLOPT_ERRORBUFFER, errorBuffer) && setLimits() && setTrust() &&
               setHeaders(request) && setCookies() && setOption(CURLOPT_URL, request.getUrl()) &&
               setOption(CURLOPT_WRITEFUNCTION, writeBody) && setOption(CURLOPT_WRITEDATA, body) &&
               setOption(CURLOPT_HEADERFUNCTION, writeHeader) && setOption(CURLOPT_HEADERDATA, header);
    }

    // Redirects are followed for GET and DELETE; for the other types a 302 comes back as the
    // answer and counts as not succeeded. None sends nothing and leaves the status at kNoStatus.
    bool setMethod(const HttpRequestEx& request) {
        using Type = HttpRequestEx::Type;
        switch (request.getRequestType()) {
        case Type::Get: return followRedirects();
        case Type::Post: return setOption(CURLOPT_POST, 1L) && setBody(request);
        // The body options alone would make this a POST; the custom name changes the verb and
        // nothing else.
        case Type::Put: return setOption(CURLOPT_CUSTOMREQUEST, "PUT") && setBody(request);
        case Type::Delete: return setOption(CURLOPT_CUSTOMREQUEST, "DELETE") && followRedirects();
        case Type::Upload: return setForm(request.getFileData());
        case Type::None: break;
        }
        return false;
    }

    /// The status is left alone unless the transfer completes.
    bool perform(long& status) {
        if (libcurl().easy_perform(m_curl) != CURLE_OK) return false;
        const CURLcode result = libcurl().easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK && status >= 200 && status <= 299) return true;
        engine::logInfo("Curl curl_easy_getinfo failed: %s", libcurl().easy_strerror(result));
        return false;
    }

private:
    bool setLimits() {
        // The first limit covers the whole transfer, connect included: with 60 and 30 seconds, a
        // connect that takes 25 leaves 35 for the rest. NOSIGNAL keeps time-outs from using
        // signals, which do not suit worker threads, and without NOPROGRESS at 0 isAbandoned()
        // would not be called.
        return setOption(CURLOPT_TIMEOUT, long{m_settings.readTimeout}) &&
               setOption(CURLOPT_CONNECTTIMEOUT, long{m_settings.connectTimeout}) && setOption(CURLOPT_NOSIGNAL, 1L) &&
               setOption(CURLOPT_XFERINFOFUNCTION, isAbandoned) &&
               setOption(CURLOPT_XFERINFODATA, m_settings.abandoned) && setOption(CURLOPT_NOPROGRESS, 0L) &&
               setOption(CURLOPT_QUICK_EXIT, 1L); // Else giving up waits for a name lookup that hangs.
    }

    bool setTrust() {
        // A named CA file also switches off the default certificate directory; with an empty name
        // libcurl's own defaults stay.
        if (!m_settings.caFile.empty() &&
            !(setOption(CURLOPT_CAINFO, m_settings.caFile.c_str()) && setOption(CURLOPT_CAPATH, nullptr)))
            return false;
        return setOption(CURLOPT_SSL_VERIFYPEER, 1L) && setOption(CURLOPT_SSL_VERIFYHOST, 2L) &&
               setOption(CURLOPT_PROTOCOLS_STR, kAllowedProtocols) &&
               setOption(CURLOPT_NOPROXY, m_settings.directHosts.c_str());
    }

    bool setHeaders(const HttpRequestEx& request) {
        // An empty "Expect" spares an upload the wait for "100 Continue".
        const bool isUpload = request.getRequestType() == HttpRequestEx::Type::Upload;
        for (const std::string& line : isUpload ? std::vector<std::string>{"Expect:"} : request.getHeaders()) {
            // On failure the old list is still whole and still in m_headers, from where the
            // destructor frees it.
            curl_slist* longer = libcurl().slist_append(m_headers, line.c_str());
            if (!longer) return false;
            m_headers = longer;
        }
        return setOption(CURLOPT_HTTPHEADER, m_headers);
    }

    bool setCookies() {
        const std::string& file = m_settings.cookieFile;
        // COOKIEFILE reads the file and turns cookies on; COOKIEJAR writes it back when the handle
        // is cleaned up.
        return file.empty() ||
               (setOption(CURLOPT_COOKIEFILE, file.c_str()) && setOption(CURLOPT_COOKIEJAR, file.c_str()));
    }

    bool followRedirects() {
        return setOption(CURLOPT_FOLLOWLOCATION, 1L) && setOption(CURLOPT_MAXREDIRS, kMaxRedirects) &&
               setOption(CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    }

    bool setBody(const HttpRequestEx& request) {
        // libcurl keeps this pointer instead of copying the body, so the request must stay
        // unchanged until the transfer ends. The explicit size lets a body contain zero bytes.
        return setOption(CURLOPT_POSTFIELDS, request.getRequestData()) &&
               setOption(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.getRequestDataSize()));
    }

    bool setForm(const HttpRequestEx::FileData& fields) {
        // setFile() inserts its three keys together, so a map that is not empty has what at()
        // looks for.
        if (fields.empty()) return false;
        m_form = libcurl().mime_init(m_curl);
        // A file that cannot be read is reported by the transfer, with a message.
        curl_mimepart* file = addPart(fields.at(HttpRequestEx::kFileName));
        libcurl().mime_filedata(file, fields.at(HttpRequestEx::kFilePath).c_str());
        libcurl().mime_type(file, fields.at(HttpRequestEx::kContentType).c_str());
        // The three values also go along as text fields, after the file, in the map's order:
        // contentType, fileName, filePath.
        for (const auto& [name, value] : fields)
            libcurl().mime_data(addPart(name), value.data(), value.size());
        return m_form && setOption(CURLOPT_MIMEPOST, m_form);
    }

    curl_mimepart* addPart(const std::string& name) {
        curl_mimepart* part = libcurl().mime_addpart(m_form);
        libcurl().mime_name(part, name.c_str());
        return part;
    }

    const HttpSettings& m_settings;
    CURL* m_curl = libcurl().easy_init();
    curl_slist* m_headers = nullptr;
    curl_mime* m_form = nullptr;
};

} // namespace

void startHttpLibrary() {
    loadCurl();
}

void runHttpTransfer(HttpResponseEx& response, const HttpSettings& settings) {
    const HttpRequestEx& request = *response.getHttpRequest();
    std::array<char, CURL_ERROR_SIZE> error{};
    long status = HttpResponseEx::kNoStatus;
    response.setResponseCode(static_cast<int>(status));
    if (!loadCurl()) {
        response.setSucceed(false);
        response.setErrorBuffer("No HTTP library");
        return;
    }

    // Declared after the error buffer, so that it is destroyed first and libcurl never holds a
    // pointer to a buffer that is gone.
    CURLRaii curl(settings);
    response.setSucceed(curl.init(request, appendChunk, response.getResponseData(), appendChunk,
                                  response.getResponseHeader(), error.data()) &&
                        curl.setMethod(request) && curl.perform(status));
    response.setResponseCode(static_cast<int>(status));
    // A completed transfer with status 404 gets that code, isSucceed() false and no error text;
    // one cut off midway keeps kNoStatus and gets what libcurl wrote.
    if (status == HttpResponseEx::kNoStatus) response.setErrorBuffer(error.data());
}
