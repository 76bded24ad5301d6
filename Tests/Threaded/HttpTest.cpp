// The HTTP client and the web-request service, against real TLS on the loopback address.
#include "GameLib/GameNet/HttpClientEx.h"
#include "GameLib/GameNet/MCWebReq.h"
#include "GameLib/Platform/Deployment.h"
#include "StandIn/Web/HttpsServer.h"
#include "Tests/Support/Net/NetTest.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <thread>

namespace {

using standin::WebReply;
using standin::WebRequest;
using testing::ElementsAre;
using testing::HasSubstr;
using Type = HttpRequestEx::Type;
using Response = engine::Strong<HttpResponseEx>;

// Each page reflects one part of the request or gives a fixed kind of reply, so a test can tell
// from the response what reached the server. Any other path falls through to the 404.
WebReply answer(const WebRequest& request) {
    const std::string& path = request.path;
    if (path == "/echo") return {request.body};
    if (path == "/describe") return {request.method + " " + request.body};
    // The name field says which other field to return: /field?name=img answers with the content of
    // img.
    if (path == "/field") return {request.field(request.field("name"))};
    if (path == "/redirect") return {.status = 302, .headers = {{"Location", request.field("to")}}};
    if (path == "/size") return {std::string(std::stoul(request.field("bytes")), 'x')};
    if (path == "/cookie") return {.headers = {{"Set-Cookie", "seat=east"}}};
    if (path == "/header") {
        const auto header = request.headers.find(request.field("name"));
        return {header == request.headers.end() ? "absent" : header->second};
    }
    return {.body = "no such page", .status = 404};
}

std::string bodyOf(const Response& response) {
    return {response->getResponseData()->begin(), response->getResponseData()->end()};
}

class Http : public testing::Test {
protected:
    // The members are built before this body runs, so the server already has its certificate file.
    // Setting it here gives each test a working trust file, even after one that cleared it.
    Http() { Deployment::current().caFile = server.certificateFile(); }

    std::string url(const std::string& path) const { return server.origin() + path; }

    static HttpRequestEx* request(Type type, const std::string& address, const std::string& body = {}) {
        auto* made = engine::make<HttpRequestEx>();
        made->setRequestType(type);
        made->setUrl(address.c_str());
        made->setRequestData(body.data(), body.size());
        return made;
    }

    // Turns the asynchronous request into a plain call: the callback stores the response and
    // runUntil waits for it. The strong reference keeps the response alive after the callback has
    // returned.
    static Response fetch(HttpRequestEx* sent) {
        Response response;
        sent->setResponseCallback([&](HttpClientEx*, HttpResponseEx* received) { response = received; });
        HttpClientEx::getInstance()->sendImmediate(sent);
        if (!runUntil([&] { return response != nullptr; })) throw std::runtime_error("no answer");
        return response;
    }
    Response fetch(Type type, const std::string& path, const std::string& body = {}) const {
        return fetch(request(type, url(path), body));
    }

    // For a transfer that ended without a usable HTTP reply: the code is -1 and the error buffer
    // holds the reason. A 404, by contrast, keeps its status and leaves that buffer empty.
    static void expectIncomplete(const Response& response, const std::string& reason) {
        EXPECT_FALSE(response->isSucceed());
        EXPECT_EQ(response->getResponseCode(), -1);
        EXPECT_THAT(response->getErrorBuffer(), HasSubstr(reason));
    }

    // Declared first, so it is built before the server and destroyed after it.
    LogCapture log;
    TestFiles files;
    standin::HttpsServer server{answer};
    MCWebReq& web = MCWebReq::instance();
};

TEST_F(Http, SendsEachMethodWithItsBodyAndHeaders) {
    // A GET drops its body, so only the method and the blank come back.
    EXPECT_EQ(bodyOf(fetch(Type::Get, "/describe", "ignored")), "GET ");
    EXPECT_EQ(bodyOf(fetch(Type::Post, "/describe", "a=1")), "POST a=1");
    EXPECT_EQ(bodyOf(fetch(Type::Put, "/describe", "a=2")), "PUT a=2");
    EXPECT_EQ(bodyOf(fetch(Type::Delete, "/describe")), "DELETE ");
    // A POST without a body still has to state its length.
    EXPECT_EQ(bodyOf(fetch(Type::Post, "/header?name=Content-Length")), "0");
    // None names no method, so the request must fail although the page exists.
    EXPECT_FALSE(fetch(Type::None, "/describe")->isSucceed());

    HttpRequestEx* withHeader = request(Type::Get, url("/header?name=X-Seat"));
    withHeader->setHeaders({"X-Seat: east"});
    const Response response = fetch(withHeader);
    EXPECT_EQ(bodyOf(response), "east");
    // The raw header block begins with the status line, ahead of the header fields.
    EXPECT_THAT(std::string(response->getResponseHeader()->begin(), response->getResponseHeader()->end()),
                testing::StartsWith("HTTP/1.1 200"));
}

TEST_F(Http, AnErrorStatusFailsAndKeepsTheBody) {
    const Response response = fetch(Type::Get, "/nowhere");
    EXPECT_FALSE(response->isSucceed());
    EXPECT_EQ(response->getResponseCode(), 404);
    EXPECT_EQ(bodyOf(response), "no such page");
    // The transfer itself worked, so the failure shows in the status and not as an error text.
    EXPECT_STREQ(response->getErrorBuffer(), "");
}

TEST_F(Http, AGetFollowsARedirectAndAPostDoesNot) {
    // The GET arrives at /describe as a GET. The POST stops at the 302 itself, which counts as a
    // failure.
    EXPECT_EQ(bodyOf(fetch(Type::Get, "/redirect?to=/describe")), "GET ");
    const Response posted = fetch(Type::Post, "/redirect?to=/describe");
    EXPECT_FALSE(posted->isSucceed());
    EXPECT_EQ(posted->getResponseCode(), 302);
}

TEST_F(Http, SpeaksNothingButHttpEvenAfterARedirect) {
    // Each address is tried directly and as the target of a redirect, since the client has to
    // refuse it on both ways. The file really exists, so the refusal cannot be put down to a
    // missing one.
    for (const std::string& address : {"file://" + files.write("private", "secret"), std::string("ftp://127.0.0.1/")}) {
        expectIncomplete(fetch(request(Type::Get, address)), "not supported");
        expectIncomplete(fetch(Type::Get, "/redirect?to=" + address), "not supported");
    }
}

TEST_F(Http, RefusesAnUntrustedCertificateAndAWrongHostName) {
    // A second server with a certificate of its own, while caFile still names that of the first.
    const standin::HttpsServer stranger(answer);
    expectIncomplete(fetch(request(Type::Get, stranger.origin() + "/describe")), "certificate");

    const std::string port = server.host().substr(server.host().find(':'));
    expectIncomplete(fetch(request(Type::Get, "https://localhost" + port + "/describe")), "host name");

    // Without the file, even the server that the other tests reach is refused.
    Deployment::current().caFile.clear();
    expectIncomplete(fetch(Type::Get, "/describe"), "certificate");
}

TEST_F(Http, BoundsTheSizeOfAReply) {
    // The limit itself is still allowed. One byte more fails the request, and what is kept of the
    // reply stays within the limit.
    EXPECT_TRUE(fetch(Type::Get, "/size?bytes=" + std::to_string(kMaxHttpReplySize))->isSucceed());
    const Response response = fetch(Type::Get, "/size?bytes=" + std::to_string(kMaxHttpReplySize + 1));
    EXPECT_FALSE(response->isSucceed());
    EXPECT_LE(response->getResponseData()->size(), kMaxHttpReplySize);
}

TEST_F(Http, KeepsCookiesOnlyWhenAskedTo) {
    fetch(Type::Get, "/cookie");
    // This check has to come before enableCookies: it shows that the cookie just received is not
    // sent back by default.
    EXPECT_EQ(bodyOf(fetch(Type::Get, "/header?name=Cookie")), "absent");
    HttpClientEx::getInstance()->enableCookies(nullptr);
    fetch(Type::Get, "/cookie");
    EXPECT_EQ(bodyOf(fetch(Type::Get, "/header?name=Cookie")), "seat=east");
}

TEST_F(Http, UploadsAFileWithItsFieldsAndWithoutOtherHeaders) {
    // Each upload sets the header, so that its absence on arrival shows that uploads leave such
    // headers out.
    const auto upload = [&](const std::string& path, const std::string& file) {
        HttpRequestEx* sent = request(Type::Upload, url(path));
        sent->setHeaders({"X-Seat: east"});
        sent->setFile(file, "image/jpeg", "img");
        return fetch(sent);
    };
    const std::string file = files.write("head.jpg", "the picture");
    // The file arrives under the form name given to setFile, and its type as a field called
    // contentType.
    EXPECT_EQ(bodyOf(upload("/field?name=img", file)), "the picture");
    EXPECT_EQ(bodyOf(upload("/field?name=contentType", file)), "image/jpeg");
    EXPECT_EQ(bodyOf(upload("/header?name=X-Seat", file)), "absent");
    // /echo would accept the upload, so the failure comes from the file that is not there.
    EXPECT_FALSE(upload("/echo", files.path("missing.jpg"))->isSucceed());
}

// Counted by reference, so that a request can keep it alive. What it hears goes into a list owned
// by the test, which can be read after the listener is gone.
struct Listener : engine::RefCounted {
    explicit Listener(std::vector<std::string>& heard) : m_heard(heard) {}
    void onResponse(HttpClientEx*, HttpResponseEx* response) { m_heard.push_back(bodyOf(response)); }
    std::vector<std::string>& m_heard;
};

TEST_F(Http, TheQueueAnswersInOrderAndThenLetsGoOfTheTarget) {
    std::vector<std::string> heard;
    // Only a weak reference, so the test does not keep the listener alive itself. Once the last
    // request has been answered and has let go, get returns null.
    const engine::Weak<Listener> listener = engine::make<Listener>(heard);
    for (const char* body : {"1", "2", "3"}) {
        HttpRequestEx* sent = request(Type::Post, url("/echo"), body);
        sent->setResponseCallback(listener.get(), &Listener::onResponse);
        HttpClientEx::getInstance()->send(sent);
    }
    ASSERT_TRUE(runUntil([&] { return heard.size() == 3; }));
    EXPECT_THAT(heard, ElementsAre("1", "2", "3"));
    EXPECT_EQ(listener.get(), nullptr);
}

TEST_F(Http, ManyRequestsAtOnceEachGetTheirOwnReplyOnTheMainThread) {
    constexpr int kCount = 24;
    const auto mainThread = std::this_thread::get_id();
    int answered = 0;
    for (int i = 0; i < kCount; ++i) {
        // i is copied because the callback runs after the loop has moved on. answered needs no
        // lock, since the callbacks are expected on the main thread, as checked here.
        const auto onText = [&, i](const std::string& reply) {
            EXPECT_EQ(reply, std::to_string(i));
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            ++answered;
        };
        web.sendRequestStr(url("/echo"), onText, std::to_string(i));
    }
    EXPECT_TRUE(runUntil([&] { return answered == kCount; }));
}

TEST_F(Http, TheTextCallbackAlwaysRunsAndTheJsonCallbackOnlyForJson) {
    // Records what both callbacks deliver, in the order they ran. The wait ends at the first
    // entry, so the JSON callback must follow the text callback without another wait.
    const auto events = [&](const std::string& path, const std::string& body) {
        std::vector<std::string> seen;
        web.sendRequestDocumentUrl(
            url(path), [&](const rapidjson::Document& json) { seen.push_back(MCWebReq::getDataValueStr(json, "a")); },
            [&](const std::string& text) { seen.push_back(text); }, body);
        EXPECT_TRUE(runUntil([&] { return !seen.empty(); }));
        return seen;
    };
    // The text comes first, then the value of a from the parsed document. The next body is not
    // JSON and has a null byte in the middle; all five bytes must arrive. An error status gives an
    // empty text instead of the page's body.
    EXPECT_THAT(events("/echo?token=hush", R"({"a":"b"})"), ElementsAre(R"({"a":"b"})", "b"));
    EXPECT_THAT(events("/echo", std::string("<a\0b>", 5)), ElementsAre(std::string("<a\0b>", 5)));
    EXPECT_THAT(events("/nowhere?token=hush", "{}"), ElementsAre(""));

    EXPECT_TRUE(log.contains("error:, code:404"));
    // Two of the three calls went to /echo, one with a query. Both are logged with the address,
    // but the token must not appear.
    EXPECT_EQ(log.count("web url:" + url("/echo")), 2);
    EXPECT_FALSE(log.contains("hush"));
}

// Ends the process while one request of the web service and two of the client's queue are pending.
// It never returns, so it has to run in a process of its own.
[[noreturn]] void leaveDuringTransfers() {
    // Takes connections and never says a word.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free one. getsockname writes the choice back into address in
    // network byte order, hence the ntohs below.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, 8) != 0 || getsockname(listener, generic, &size) != 0)
        std::abort();

    const std::string url = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    MCWebReq::instance().sendRequestStr(url, nullptr);
    HttpRequestEx* queued = engine::make<HttpRequestEx>();
    queued->setRequestType(Type::Get);
    queued->setUrl(url.c_str());
    HttpClientEx::getInstance()->send(queued);
    // Queued twice, so that one entry can still be waiting while the other is under way.
    HttpClientEx::getInstance()->send(queued);
    // Blocks until a connection has come in, so that the exit really falls into a transfer. The
    // TLS handshake then gets no reply.
    accept(listener, nullptr, nullptr);

    // Should the exit hang, the alarm's signal kills the process, and the test fails on the exit
    // status instead of waiting on.
    alarm(20); // Well short of the time-out for connecting.
    std::exit(EXIT_SUCCESS);
}

TEST(HttpExit, LeavingDuringTransfersNeitherCrashesNorWaits) {
    // EXPECT_EXIT runs the call in a child process, so its exit does not end the test program.
    EXPECT_EXIT(leaveDuringTransfers(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
