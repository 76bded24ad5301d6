// Turns the bytes of a socket into messages and back, and answers the server's heartbeats.
#pragma once

#include "GameLib/GameNet/CSocket.h"
#include "GameLib/Kernel/network/ISocketEngine.h"
#include "GameLib/Platform/PFDefine/PacketAssembler.h"

class CSocketEngine final : public ISocketEngine, public ISocketSink {
public:
    CSocketEngine();

    void setSocketEngineSink(ISocketEngineSink* sink) override { m_sink = sink; }
    bool connect(const char* address, int port) override;
    bool disconnect() override;
    bool send(int mainCmd, int subCmd, const void* data, int size) override;
    bool isAlive() const override { return m_socket.isAlive(); }
    void setTCPValidate(bool on) override { m_validate = on; }

    void onSocketLink() override;
    void onSocketShut() override;
    void onSocketTimeOut() override;
    void onSocketError(int code) override;
    void onSocketData(const void* data, int size) override;

private:
    /// Starts the cipher and the reassembly afresh.
    void initValue();
    /// False when the sink refuses the packet.
    bool dispatch(const Packet& packet);
    /// Closes a link that can no longer be trusted, with one line that says why, and reports it as a lost one, so
    /// that the owner recovers as from any failing network.
    void closeAsLost(const std::string& reason);

    ISocketEngineSink* m_sink = nullptr;
    CSocket m_socket;
    bool m_validate = false;
    CPacketAssembler m_assembler;
    CPacketCipher m_cipher;
    bool m_closingAsLost = false; ///< The shut of that close is reported as an error instead.
};
