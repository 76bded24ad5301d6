// Runs HTTP requests on worker threads and answers each one once, on the main thread, from which alone it is called.
//
// Reference counts are not atomic, so a worker never touches one: the main thread makes the response before the
// transfer and releases it after the callback.
#pragma once

#include "GameLib/GameNet/HttpResponseEx.h"
#include "GameLib/GameNet/HttpTransfer.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>

class HttpClientEx {
public:
    static HttpClientEx* getInstance();
    /// Also happens when the process exits. Running transfers are abandoned, and queued ones are never answered.
    static void destroyInstance();
    virtual ~HttpClientEx();

    /// On a thread of the request's own. The sender may release the request at once.
    void sendImmediate(HttpRequestEx* request);
    /// After the requests sent this way before it, on one thread that they share.
    void send(HttpRequestEx* request);

    /// Later transfers read and write this file; null means "cookieFile.txt" in the writable directory.
    void enableCookies(const char* file);

    int getTimeoutForConnect() const { return m_timeoutForConnect; }
    int getTimeoutForRead() const { return m_timeoutForRead; }

private:
    struct Transfer {
        HttpResponseEx* response; ///< With one reference, which delivery releases.
        HttpSettings settings;
    };

    HttpClientEx() = default;

    Transfer prepare(HttpRequestEx* request) const;
    void startWorker(std::function<void()> work);
    void workOffQueue();
    static void dispatchResponseCallbacks();
    static void deliver(HttpResponseEx* response);

    int m_timeoutForConnect = 30;
    int m_timeoutForRead = 60;
    std::string m_cookieFile;
    std::atomic<bool> m_stopping = false;
    std::vector<std::future<void>> m_workers;

    bool m_queueStarted = false;
    std::mutex m_requestMutex;
    std::condition_variable m_requestsChanged;
    std::deque<Transfer> m_requests;
    std::mutex m_responseMutex;
    std::deque<HttpResponseEx*> m_responses;
};
