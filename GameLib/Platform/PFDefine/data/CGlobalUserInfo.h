// The one record of the user who is logged in. It is all zeros until the first logon.
#pragma once

#include "GameLib/Platform/PFDefine/Record.h"

struct tagGlobalUserData {
    DWORD dwUserID;
    DWORD dwGameID; ///< The number that users are shown.
    DWORD dwLogonValue;
    DWORD dwSpreaderID;
    char szAccounts[32];
    char szNickName[32]; ///< UTF-8.
    char szPassword[33];
    char szUserIP[32];
    char szUserChannel[32];
    SCORE lUserScore;
    SCORE lUserInsure; ///< The room cards.
    BYTE cbGender;
    char szUnderWrite[32];
    WORD wFaceID;
    char szHeadHttp[1024];
    BYTE cbLogonFlag;
};

/// The texts of the profile changes that the server has accepted, named after their described fields.
struct tagIndividualUserData {
    char szText2[256];
    char szText8[16];
    char szText6[33];
    char szPhoneNumber[12];
    char szText4[16];
    char szText5[33];
    char szText9[128];
};

/// The totals to which a game server's score changes are added.
struct tagUserInsureInfo {
    SCORE lUserScore;
    SCORE lUserInsure;
};

class GlobalUserInfoSink {
public:
    virtual ~GlobalUserInfoSink() = default;

    /// After any change of the record.
    virtual void upPlayerInfo() = 0;
    /// After each completed plaza logon.
    virtual void LoginSucess() = 0;
};

class CGlobalUserInfo {
public:
    CGlobalUserInfo(const CGlobalUserInfo&) = delete;
    CGlobalUserInfo& operator=(const CGlobalUserInfo&) = delete;

    static CGlobalUserInfo* GetInstance() { return m_pGlobalUserInfo; }

    tagGlobalUserData* GetGlobalUserData() { return &m_userData; }
    tagIndividualUserData* GetIndividualUserData() { return &m_individualData; }
    tagUserInsureInfo* GetUserInsureInfo() { return &m_insureInfo; }

    DWORD getUserID() const { return m_userData.dwUserID; }
    std::string getPassword() const { return fieldText(m_userData.szPassword); }
    BYTE getGender() const { return m_userData.cbGender; }
    std::string getNickName() const { return fieldText(m_userData.szNickName); }
    std::string getHeadHttp() const { return fieldText(m_userData.szHeadHttp); }
    std::string getUserChannel() const { return fieldText(m_userData.szUserChannel); }
    std::string getAccounts() const { return fieldText(m_userData.szAccounts); }
    SCORE getUserScore() const { return m_userData.lUserScore; }
    SCORE getUserInsure() const { return m_userData.lUserInsure; }
    std::string getPhoneNumber() const { return fieldText(m_individualData.szPhoneNumber); }

    /// Sets them in the record and in the totals, so that the next change from a game server counts from them.
    void setScores(SCORE score, SCORE insure);

    /// Takes over what the logon's reply and the account info have in common. The nickname is UTF-8.
    template <WireRecord Reply>
    void setAccount(const Reply& reply, std::string_view nickname) {
        m_userData.wFaceID = reply.wFaceID;
        m_userData.dwUserID = reply.dwUserID;
        m_userData.dwGameID = reply.dwGameID;
        m_userData.dwLogonValue = reply.dwLogonValue;
        m_userData.dwSpreaderID = reply.dwSpreaderID;
        m_userData.cbGender = reply.cbGender;
        setFieldText(m_userData.szAccounts, fieldText(reply.szAccounts));
        setFieldUtf8(m_userData.szNickName, nickname);
        setScores(reply.lUserScore, reply.lUserInsure);
    }

    static void setSink(GlobalUserInfoSink* sink) { m_pSink = sink; }
    static void upPlayerInfo();
    static void LoginSucess();

private:
    CGlobalUserInfo() = default;

    static CGlobalUserInfo m_instance;
    static constexpr CGlobalUserInfo* m_pGlobalUserInfo = &m_instance;
    static inline GlobalUserInfoSink* m_pSink = nullptr;

    tagGlobalUserData m_userData{};
    tagIndividualUserData m_individualData{};
    tagUserInsureInfo m_insureInfo{};
};
