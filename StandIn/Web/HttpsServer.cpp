#include "StandIn/Web/HttpsServer.h"

#include "StandIn/Net/Listener.h"
#include "StandIn/Web/Certificate.h"

#include <httplib.h>

#include <future>

namespace standin {
namespace {

constexpr std::size_t kMaxRequestSize = std::size_t{1} << 20;

WebRequest translate(const httplib::Request& from) {
    WebRequest request{from.method,
                       from.path,
                       {from.headers.begin(), from.headers.end()},
                       {from.params.begin(), from.params.end()},
                       from.body};
    for (const auto& [name, part] : from.files)
        request.fields.emplace(name, part.content);
    return request;
}

} // namespace

struct HttpsServer::Listener {
    explicit Listener(const std::filesystem::path& certificateFile) : certificate(kLoopback, certificateFile) {}

    Certificate certificate;
    httplib::SSLServer server{certificate.x509(), certificate.key()};
    std::future<bool> serving;
};

HttpsServer::HttpsServer(Handler handler, const std::filesystem::path& certificateFile)
    : m_listener(std::make_unique<Listener>(certificateFile)) {
    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        const WebReply reply = handler(translate(request));
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        response.set_content(reply.body, reply.contentType);
    };
    httplib::SSLServer& server = m_listener->server;
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    server.set_payload_max_length(kMaxRequestSize).set_tcp_nodelay(true);

    const int port = server.is_valid() ? server.bind_to_any_port(kLoopback) : -1;
    if (port < 0) throw std::runtime_error("cannot listen for HTTPS");
    m_host = std::string(kLoopback) + ":" + std::to_string(port);

    m_listener->serving = std::async(std::launch::async, [&server] { return server.listen_after_bind(); });
    // The library ignores a stop() that comes before it runs.
    while (!server.is_running()) {
        if (m_listener->serving.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready)
            throw std::runtime_error("cannot serve HTTPS");
    }
}

HttpsServer::~HttpsServer() {
    m_listener->server.stop();
    m_listener->serving.wait();
}

const std::string& HttpsServer::certificateFile() const {
    return m_listener->certificate.file();
}

} // namespace standin
