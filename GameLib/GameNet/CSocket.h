// The polled TCP client, with its events handed to a sink.
#pragma once

#include "GameLib/GameNet/GazoClientNetDelegate.h"

class ISocketSink {
public:
    virtual ~ISocketSink() = default;

    virtual void onSocketLink() = 0;
    virtual void onSocketShut() = 0;
    virtual void onSocketTimeOut() = 0;
    virtual void onSocketError(int code) = 0;
    virtual void onSocketData(const void* data, int size) = 0;
};

class CSocket final : public GazoClientNetDelegate {
public:
    void setSocketSink(ISocketSink* sink) { m_sink = sink; }

    bool isAlive() const { return isConnected(); }
    /// Ends the present connection first.
    bool connect(const char* address, int port);
    /// 1 when the bytes were queued, -1 without a connection.
    int send(const char* data, int size);

private:
    void onMessageReceived(const char* data, unsigned int size) override;
    void onConnected() override;
    void onConnectTimeout() override;
    void onDisconnected() override;
    void onExceptionCaught(SocketStatus code) override;

    void logEvent(const char* event) const;

    ISocketSink* m_sink = nullptr;
};
