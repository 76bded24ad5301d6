// The user who is logged in, as the screens see them: their data, changes to it, and the game server they play in.
#pragma once

#include "GameLib/Game/Script/TimeManager.h"
#include "GameLib/Game/Yub/YubSingleton.h"
#include "GameLib/Platform/PFDefine/data/CGlobalUserInfo.h"
#include "GameLib/Platform/PFKernel/CGPIndividualMission.h"
#include "GameLib/Platform/PFKernel/CGUserInGameServerInfo.h"

#include <any>

/// A member function of a target that lives as long as the process.
struct UserCallInfo {
    const void* target = nullptr;
    std::any method; ///< In its own type, by which a second registration is recognised.
    std::function<void()> call;
};

class UserInfo : public GlobalUserInfoSink,
                 public ICGUserInGameServerInfoSink,
                 public TimeNode,
                 public YubSingleton<UserInfo> {
public:
    /// Stored while the user plays in no game server.
    static constexpr int kNoServer = -1;

    UserInfo();
    ~UserInfo() override;

    tagGlobalUserData* getUserData() const { return m_record.GetGlobalUserData(); }
    tagUserInsureInfo* GetUserInsureInfo() const { return m_record.GetUserInsureInfo(); }
    DWORD getUserID() const { return m_record.getUserID(); }
    /// 0 for a user who is no agent.
    DWORD getSpreakerID() const { return getUserData()->dwSpreaderID; }
    BYTE getGender() const { return m_record.getGender(); }
    std::string getHeadHttp() const { return m_record.getHeadHttp(); }
    std::string getUserChannel() const { return m_record.getUserChannel(); }
    std::string getUserIP() const { return fieldText(getUserData()->szUserIP); }
    std::string getUserNicName() const { return m_record.getNickName(); }
    std::string getAccounts() const { return m_record.getAccounts(); }
    std::string getPhoneNumber() const { return m_record.getPhoneNumber(); }
    SCORE getUserScore() const { return m_record.getUserScore(); }
    /// The room cards.
    SCORE getUserInsure() const { return m_record.getUserInsure(); }

    /// As the last room logon gave them.
    DWORD getUserRight() const { return m_userRight; }
    DWORD getMasterRight() const { return m_masterRight; }
    void setUserRight(DWORD right) { m_userRight = right; }
    void setMasterRight(DWORD right) { m_masterRight = right; }

    /// Each asks the plaza server; the record changes once it has agreed.
    void modeName(const std::string& name) { m_profileMission.modifyName(name); }
    void modeGender(BYTE gender) { m_profileMission.modifyGender(gender); }
    void modeHeadHttp(const std::string& url) { m_profileMission.modifyHeadHttp(url); }
    void modeGPS(const std::string& location) { m_profileMission.modifyUserGps(location); }
    void setPhoneNumber(const std::string& number) { m_profileMission.modifyPhoneNumber(number); }

    /// Fetches the account afresh, the balance included.
    void reqAccountInfo(float delaySeconds = 0);

    /// Runs after every plaza logon. The same pair is refused a second time.
    template <class C, std::derived_from<C> T>
    void addLoginSucessCB(T* target, void (C::*method)()) {
        const auto isSame = [&](const UserCallInfo& known) {
            const auto* const knownMethod = std::any_cast<decltype(method)>(&known.method);
            return known.target == target && knownMethod && *knownMethod == method;
        };
        addUnlessKnown(m_loginCalls, {target, method, std::bind_front(method, target)}, isSame, __func__);
    }

    /// Runs after every change of the record. The same target is refused a second time.
    template <class C, std::derived_from<C> T>
    void addUpPlayerInfoCB(T* target, void (C::*method)()) {
        const auto isSame = [&](const UserCallInfo& known) { return known.target == target; };
        addUnlessKnown(m_changeCalls, {target, method, std::bind_front(method, target)}, isSame, __func__);
    }

    /// Remembers the game server to return to, from one run to the next.
    void setPrivateInGameServerID(int serverId);
    /// Returns to the remembered game server, if it is listed, once a sign-in is complete. False when there is none
    /// to return to.
    bool checkInGameServer();
    /// Asks the plaza server where the user plays, and returns there.
    void ReqInGameInServer();

    void upPlayerInfo() override;
    void LoginSucess() override;
    void onUserInGameServerID(const CMD_GP_InGameSeverID* reply) override;

private:
    using Calls = std::vector<UserCallInfo>;

    static void addUnlessKnown(Calls& calls, UserCallInfo added, const std::function<bool(const UserCallInfo&)>& isSame,
                               const char* operation);
    static void runAll(const Calls& calls);
    void on_reqAccountInfo();

    CGlobalUserInfo& m_record = *CGlobalUserInfo::GetInstance();
    Calls m_changeCalls;
    Calls m_loginCalls;
    CGPIndividualMission m_profileMission;
    CGUserInGameServerInfo m_inGameServerMission;
    DWORD m_userRight = 0;
    DWORD m_masterRight = 0;
    bool m_signedIn = false; ///< A plaza logon has come to its end, the server list and the login state with it.
};
