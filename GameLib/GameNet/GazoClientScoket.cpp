/*
 * Wraps one non-blocking IPv4 TCP descriptor for a caller that polls it. ccConnect() opens the
 * descriptor when needed and starts the connect, ccIsConnected() then tells how it went, and
 * reading and writing follow once ccIsSocketVaild() reports the socket ready. A descriptor of -1
 * means closed.
 */
#include "GameLib/GameNet/GazoClientScoket.h"

#include "Engine/Base/Check.h"
#include "Engine/Base/Log.h"

#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

bool GazoClientScoket::ccInit() {
    engine::logInfo("GazoClientScoket::ccInit");
    ccClose();

    m_descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (!isOpen()) return failInit("create socket failed");

    const int flags = fcntl(m_descriptor, F_GETFL);
    if (flags < 0 || fcntl(m_descriptor, F_SETFL, flags | O_NONBLOCK) < 0) return failInit("set unblocking failed");

    const int on = 1;
    // Small packets go out at once instead of waiting to be joined with later ones.
    if (setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) < 0) return failInit("set nodelay failed");
    return true;
}

bool GazoClientScoket::failInit(const char* reason) {
    engine::logError("%s", reason);
    ccClose();
    return false;
}

bool GazoClientScoket::ccConnect() {
    engine::logInfo("GazoClientScoket::ccConnect");
    if (!VERIFY(m_address.hasIp() && m_address.getPort() != 0, "no IPv4 address and port to connect to")) return false;
    if (!isOpen() && !ccInit()) return false;

    // An interrupted connect goes on in the background, like one that is in progress.
    return connect(m_descriptor, m_address.getAddress(), GazoClientInetAddress::getLength()) == 0 ||
           errno == EINPROGRESS || errno == EINTR;
}

SocketStatus GazoClientScoket::ccIsConnected() const {
    if (!isOpen()) return SocketClosed;
    if (!ccIsSocketVaild(false, 0)) return SocketConnecting;

    // A finished connect makes the socket writable whether it worked or not; the pending error
    // tells which. A refused one leaves ECONNREFUSED there and gives SocketConnectFailed.
    int error = 0;
    socklen_t length = sizeof error;
    const bool connected = getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    return connected ? SocketConnected : SocketConnectFailed;
}

bool GazoClientScoket::ccIsSocketVaild(bool read, int timeoutMicroseconds) const {
    constexpr int kMicrosecondsPerMillisecond = 1000;
    if (!isOpen()) return false;
    // An error or a hang-up counts as ready, so that the call which follows reports it.
    pollfd request{m_descriptor, static_cast<short>(read ? POLLIN : POLLOUT), 0};
    // Rounds down to whole milliseconds: 2500 waits up to 2, and anything from 0 to 999 does not
    // wait.
    return poll(&request, 1, timeoutMicroseconds / kMicrosecondsPerMillisecond) > 0;
}

int GazoClientScoket::ccRead(char* buffer, int size) const {
    return static_cast<int>(recv(m_descriptor, buffer, static_cast<std::size_t>(size), 0));
}

int GazoClientScoket::ccWrite(const char* buffer, int size) const {
    // Without the flag, writing to a connection that the peer has closed would raise SIGPIPE,
    // which by default ends the process.
    return static_cast<int>(send(m_descriptor, buffer, static_cast<std::size_t>(size), MSG_NOSIGNAL));
}

void GazoClientScoket::ccClose() {
    if (isOpen()) close(m_descriptor);
    // Keeps a second close from hitting a descriptor number that the system has given out again.
    m_descriptor = -1;
}

void GazoClientScoket::ccDisconnect() {
    engine::logInfo("GazoClientScoket::ccDisconnect");
    ccClose();
}
