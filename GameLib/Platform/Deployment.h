// Everything that ties the client to one set of servers. The host fills it in before the application starts.
// It is kept apart from the script values, which a server can overwrite.
#pragma once

#include "GameLib/Platform/PFDefine/Types.h"

#include <array>
#include <map>
#include <string>
#include <variant>

/// The constants of the packet cipher, as the client uses them.
struct CipherConstants {
    using Table = std::array<BYTE, 256>;

    Table sendTable{};
    Table receiveTable{};
    BYTE offsetStep = 0;
    DWORD multiplier = 0;
    DWORD addend = 0;
    DWORD mix = 0;
};

struct Deployment {
    struct WeChat {
        std::string oauthHost; ///< host[:port]
        std::string payHost;   ///< host[:port]
        std::string appId;
        std::string secret;
    };

    struct AccountService {
        std::string url; ///< Ends in "?".
        std::string appId;
        std::string appKey;
    };

    /// The deployment of this process.
    static Deployment& current();

    std::map<std::string, std::variant<std::string, int>> scriptValues; ///< These win over the packaged ones.
    CipherConstants cipher;
    std::string accountPassword; ///< Shared by all accounts that derive from a WeChat sign-in.
    std::string caFile;          ///< Empty for the system's certificate authorities.
    WeChat weChat;
    std::string heepayHost; ///< host[:port]
    AccountService accountService;
};
