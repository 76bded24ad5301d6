/*
 * Carries a request from the main thread to a worker and its response back. prepare() pairs the
 * request with a response and the settings; sendImmediate() gives the pair to a worker of its own,
 * while send() puts it in a queue that workOffQueue() empties in order. Both ways end in deliver()
 * on the main thread, which calls the callback and releases the response. m_requestMutex guards
 * the waiting requests, m_responseMutex the finished responses.
 */
#include "GameLib/GameNet/HttpClientEx.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Storage/Files.h"
#include "GameLib/Platform/Deployment.h"

#include <cstdlib>

namespace {

std::unique_ptr<HttpClientEx>& client() {
    // What starts last is cleaned up first, so at exit the workers are gone before the TLS library is.
    startHttpLibrary();
    static std::unique_ptr<HttpClientEx> instance;
    return instance;
}

/// A proxy cannot reach this machine's loopback, whatever the environment says.
std::string directHosts() {
    std::string hosts = "localhost,127.0.0.1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        const char* listed = std::getenv(variable);
        // libcurl takes "*" as a wildcard only when it is the whole text, so it replaces the list
        // instead of joining it.
        if (listed && std::string_view(listed) == "*") return listed;
        if (listed) hosts.append(",").append(listed);
    }
    return hosts;
}

} // namespace

HttpClientEx* HttpClientEx::getInstance() {
    if (!client()) client().reset(new HttpClientEx);
    return client().get();
}

void HttpClientEx::destroyInstance() {
    client().reset();
}

HttpClientEx::~HttpClientEx() {
    {
        const std::scoped_lock lock(m_requestMutex);
        // Set under the mutex, or the queue's worker could test the flag, miss the change and then
        // sleep through the notification.
        m_stopping = true;
    }
    m_requestsChanged.notify_one();
    m_workers.clear(); // Joins them.

    // With the workers gone, nothing else touches these queues, so the references of undelivered
    // responses are dropped without a lock.
    for (const Transfer& transfer : m_requests)
        transfer.response->release();
    for (HttpResponseEx* response : m_responses)
        response->release();
}

void HttpClientEx::enableCookies(const char* file) {
    m_cookieFile = file ? file : engine::Files::instance().writableDirectory() + "cookieFile.txt";
}

void HttpClientEx::sendImmediate(HttpRequestEx* request) {
    if (!request) return;
    // prepare() runs here, on the calling thread, before the worker exists.
    startWorker([transfer = prepare(request)] {
        runHttpTransfer(*transfer.response, transfer.settings);
        engine::Scheduler::instance().performOnMainThread([response = transfer.response] { deliver(response); });
    });
}

void HttpClientEx::send(HttpRequestEx* request) {
    if (!request) return;
    if (!std::exchange(m_queueStarted, true)) startWorker([this] { workOffQueue(); });
    const std::scoped_lock lock(m_requestMutex);
    m_requests.push_back(prepare(request));
    m_requestsChanged.notify_one();
}

HttpClientEx::Transfer HttpClientEx::prepare(HttpRequestEx* request) const {
    auto* response = engine::make<HttpResponseEx>(request);
    response->retain();
    return {response,
            {.connectTimeout = m_timeoutForConnect,
             .readTimeout = m_timeoutForRead,
             .caFile = Deployment::current().caFile,
             .cookieFile = m_cookieFile,
             .directHosts = directHosts(),
             .abandoned = &m_stopping}};
}

void HttpClientEx::startWorker(std::function<void()> work) {
    // Finished workers are dropped here. Destroying the future of one that still runs would wait
    // for it.
    std::erase_if(m_workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    try {
        m_workers.push_back(std::async(std::launch::async, std::move(work)));
    } catch (const std::system_error& error) {
        engine::logError("No thread for a web request: %s", error.what());
    }
}

void HttpClientEx::workOffQueue() {
    while (true) {
        std::unique_lock requestLock(m_requestMutex);
        m_requestsChanged.wait(requestLock, [this] { return m_stopping || !m_requests.empty(); });
        if (m_stopping) return;
        const Transfer transfer = std::move(m_requests.front());
        m_requests.pop_front();
        // Unlocked during the transfer, so that send() does not wait on the network.
        requestLock.unlock();

        runHttpTransfer(*transfer.response, transfer.settings);

        const std::scoped_lock responseLock(m_responseMutex);
        m_responses.push_back(transfer.response);
        engine::Scheduler::instance().performOnMainThread(dispatchResponseCallbacks);
    }
}

void HttpClientEx::dispatchResponseCallbacks() {
    HttpClientEx* self = getInstance();
    std::unique_lock lock(self->m_responseMutex);
    if (self->m_responses.empty()) return; // The client that asked for this call has been destroyed.
    // A finished transfer schedules one call and a call takes one response from the front, so
    // answers keep the order of the queue.
    HttpResponseEx* response = self->m_responses.front();
    self->m_responses.pop_front();
    lock.unlock();
    deliver(response);
}

void HttpClientEx::deliver(HttpResponseEx* response) {
    // Stays valid through the callback, since the response holds the request until it is released.
    const HttpRequestEx& request = *response->getHttpRequest();
    const auto& callback = request.getCallback() ? request.getCallback() : request.getSelector();
    if (callback) callback(getInstance(), response);
    response->release();
}
