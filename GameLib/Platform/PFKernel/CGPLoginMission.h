// The plaza logon: sends an account or a registration, and fills the user's record and the server list from the answer.
#pragma once

#include "GameLib/Kernel/network/CSocketMission.h"
#include "GameLib/Platform/PFDefine/msg/CMD_PlazaLogon.h"

class IGPLoginMissionSink {
public:
    virtual ~IGPLoginMissionSink() = default;

    /// The user's record is filled; the server list is still to come.
    virtual void onGPLoginSuccess() {}
    /// Everything has arrived, and the connection is closed.
    virtual void onGPLoginComplete() {}
    virtual int onGPUpdateNotify(BYTE /*flag*/, const char* /*text*/) { return 0; }
    /// The text is UTF-8.
    virtual void onGPLoginFailure(DWORD /*code*/, const char* /*text*/) {}
    /// With the code of the socket engine.
    virtual void onGPError(int /*code*/) {}
};

class CGPLoginMission : public CSocketMission {
public:
    using CSocketMission::CSocketMission;

    void setMissionSink(IGPLoginMissionSink* sink) { m_sink = sink; }

    /// Each goes out at once when the connection of a refused logon is still open.
    void loginAccount(const CMD_GP_LogonAccounts& request);
    void registerServer(const CMD_GP_RegisterAccounts& request);

    void onEventTCPSocketLink() override;
    void onEventTCPSocketShut() override;
    void onEventTCPSocketError(int code) override;
    bool onEventTCPSocketRead(int mainCmd, int subCmd, const void* data, int size) override;

private:
    /// What is sent when the link comes up.
    enum class Mode : BYTE { None = 0, Logon = 1, Register = 3 };

    void sendLoginAccount();
    void sendRegisterPacket();

    // Each answers false for a message that it refuses.
    bool onSocketMainLogon(int subCmd, const void* data, int size);
    bool onSocketSubLogonSuccess(const void* data, int size);
    bool onSocketSubLogonFailure(const void* data, int size);
    bool onSocketSubLogonFinish();
    static bool onSocketSubMacthSignupInfo(const void* data, int size);
    static bool onSocketSubUpdateNotify(const void* data, int size);

    static bool onSocketMainServerList(int subCmd, const void* data, int size);
    static bool onSocketListKind(const void* data, int size);
    static bool onSocketListServer(const void* data, int size);
    static bool onSocketListMatch(const void* data, int size);
    static bool onSocketListFinish();

    IGPLoginMissionSink* m_sink = nullptr;
    Mode m_mode = Mode::None;
    CMD_GP_LogonAccounts m_logon;
    CMD_GP_RegisterAccounts m_registration;
};
