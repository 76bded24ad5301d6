// An HTTPS server on a free loopback port, with a certificate of its own. It serves from construction to destruction.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace standin {

struct WebRequest {
    using Fields = std::map<std::string, std::string>;

    std::string method;
    std::string path;
    Fields headers;
    Fields fields; ///< Of the query and of a posted form, decoded.
    std::string body;

    /// Empty when absent.
    std::string field(const std::string& name) const {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    }
};

struct WebReply {
    std::string body{};
    std::string contentType = "text/plain";
    int status = 200;
    WebRequest::Fields headers{};
};

class HttpsServer {
public:
    /// Runs on the server's threads, for several requests at once.
    using Handler = std::function<WebReply(const WebRequest&)>;

    /// Writes its certificate to the file, or to a temporary one when none is named. Throws std::runtime_error when it
    /// cannot listen.
    explicit HttpsServer(Handler handler, const std::filesystem::path& certificateFile = {});
    ~HttpsServer();

    /// address:port
    const std::string& host() const { return m_host; }
    std::string origin() const { return "https://" + m_host; }
    /// What a client must trust to reach this server.
    const std::string& certificateFile() const;

private:
    struct Listener;

    std::unique_ptr<Listener> m_listener;
    std::string m_host;
};

} // namespace standin
