// A non-blocking TCP descriptor and the system calls on it.
#pragma once

#include "GameLib/GameNet/GazoClientInetAddress.h"

/// The state of a client. Failures are reported with these codes too.
enum SocketStatus : int {
    SocketReadFailed = -1, ///< A code only: the peer closed, or a receive failed.
    SocketClosed = 0,      ///< As a code: a send failed.
    SocketConnected = 1,
    SocketConnecting = 2,
    SocketDisconnected = 3, ///< By the client itself, or by its connect time limit.
    SocketConnectFailed = 4,
};

class GazoClientScoket {
public:
    GazoClientScoket() = default;
    GazoClientScoket(const GazoClientScoket&) = delete;
    GazoClientScoket& operator=(const GazoClientScoket&) = delete;
    ~GazoClientScoket() { ccClose(); }

    void setInetAddress(const GazoClientInetAddress& address) { m_address = address; }

    /// Opens a new descriptor.
    bool ccInit();
    /// Whether the connect is done or under way.
    bool ccConnect();
    /// How far the connect has come.
    SocketStatus ccIsConnected() const;
    /// Whether a read, or else a write, can go ahead within that time.
    bool ccIsSocketVaild(bool read, int timeoutMicroseconds) const;

    /// The result of one receive or send call; errno tells the reason for -1.
    int ccRead(char* buffer, int size) const;
    int ccWrite(const char* buffer, int size) const;

    void ccClose();
    void ccDisconnect();

private:
    bool isOpen() const { return m_descriptor >= 0; }
    bool failInit(const char* reason);

    int m_descriptor = -1;
    GazoClientInetAddress m_address;
};
