// Reads any user's account and profile on the plaza server, and changes the profile of the user who is logged in.
// Replies about that user also update the global record.
#pragma once

#include "GameLib/Kernel/network/CCallMission.h"
#include "GameLib/Platform/PFDefine/msg/CMD_PlazaService.h"

/// What others are shown of a user. A text that the reply did not carry is empty.
struct TAG_UserIndividual {
    DWORD dwUserID = 0;
    DWORD dwInfoValue1 = 0; ///< The stars given in all.
    DWORD dwInfoValue2 = 0; ///< How often stars were given.
    std::string strUserIP;
    std::string strHeadHttp;
    std::string strChannel;
    std::string strGps;
};

/// A change of the profile. Empty texts are not sent.
struct tagModifyIndividual {
    BYTE cbGender;
    char szNickName[32];
    char szUnderWrite[32];
    char szText2[256];
    char szText8[16];
    char szText6[33];
    char szPhoneNumber[12];
    char szText4[16];
    char szText5[33];
    char szText9[128];
    char szHeadHttp[256];
    char szUserChannel[32];
    char szUserGps[32];
};

/// The mode is that of the request which is answered. Texts are GBK, as they were received.
class IGPIndividualMissionSink {
public:
    virtual ~IGPIndividualMissionSink() = default;

    virtual void onGPIndividualInfo(int /*mode*/) {}
    virtual void onGPAccountInfo(const CMD_GP_UserAccountInfo* /*info*/) {}
    /// Before onGPIndividualInfo(), and only when the reply carried a text.
    virtual void onGPAccountInfoHttpIP(const TAG_UserIndividual* /*individual*/) {}
    virtual void onGPIndividualSuccess(int /*mode*/, const char* /*text*/) {}
    virtual void onGPIndividualFailure(int /*mode*/, const char* /*text*/) {}
};

class CGPIndividualMission : public CCallMission {
public:
    enum Mode : int {
        ModeNone = 0,
        ModeIndividual = 1,
        ModeAccount = 2,
        ModeProfile = 3,
        ModeSpreader = 4,
        ModeHeadHttp = 5,
        ModeChannel = 6,
    };

    /// Stands for the user who is logged in, as does any negative id.
    static constexpr int kOwnUser = -1;

    CGPIndividualMission(const std::string& address, int port);

    void setMissionSink(IGPIndividualMissionSink* sink) { m_sink = sink; }

    void query(int userId);
    void queryAccountInfo(int userId = kOwnUser);

    void modifyName(const std::string& name);
    void modifyGender(BYTE gender);
    void modifyPhoneNumber(const std::string& number);
    void modifyUserGps(const std::string& location);
    void modifyHeadHttp(const std::string& url);
    void modifyUserChannel(const std::string& channel);
    /// "ID:SPREADER" changes the user with that id; any other text is the own spreader.
    void modifySpreader(const std::string& text);

private:
    template <std::size_t Size>
    void modifyText(Mode mode, char (tagModifyIndividual::*field)[Size], const std::string& text);
    void sendModifyInfo(Mode mode, const tagModifyIndividual& change);
    void applyChange() const;

    void onSubUserAccountInfo(const void* data, int size);
    void onSubUserIndividual(const void* data, int size);
    void onSubSpreaderResoult(const void* data, int size);
    void onSubOperateSuccess(const void* data, int size);
    void onSubOperateFailure(const void* data, int size);

    // Both belong to the request that was sent last.
    Mode m_mode = ModeNone;
    tagModifyIndividual m_change{};
    IGPIndividualMissionSink* m_sink = nullptr;
};
