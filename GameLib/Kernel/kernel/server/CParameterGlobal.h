// The room's options: for the whole client, for each game kind and for each server. Nothing stores or changes them, so
// they keep their defaults.
#pragma once

#include "GameLib/Platform/PFDefine/Types.h"

#include <map>
#include <string_view>

struct tagGameKind;
struct tagGameServer;

/// Whom the user is willing to sit with. The rates are in hundredths of a percent.
struct CParameterGame {
    WORD wMinWinRate = 0;
    bool bLimitWinRate = false;
    WORD wMaxFleeRate = 5000;
    bool bLimitFleeRate = false;
    int nMaxScore = 2147483647;
    int nMinScore = -2147483646;
    bool bLimitScore = false;
    char szProcessName[16] = {};

    /// Keeps the name up to its first point.
    void InitParameter(std::string_view processName);
    void LoadParameter() {}
};

struct CParameterServer {
    bool bTakePassword = false;
    char szPassword[33] = {};
};

class CParameterGlobal {
public:
    static CParameterGlobal* shared();
    static void purge();

    /// A record is made when it is first asked for, and lasts until purge().
    CParameterGame* GetParameterGame(const tagGameKind* kind);
    CParameterServer* GetParameterServer(const tagGameServer* server);

    bool bAvoidShunned = false;    ///< No seat at a table with a shunned user.
    bool bNotifyUserInOut = false; ///< A text for each user who enters or leaves the room.

private:
    std::map<WORD, CParameterGame> m_games;
    std::map<WORD, CParameterServer> m_servers;
};
