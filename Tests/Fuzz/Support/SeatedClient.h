// The whole client in the fuzzer's process, signed in at the stand-in and seated at a table. From then on the stand-in
// is silent, and the fuzzer speaks for the servers: it hands each message to the room client, or to a plaza request
// whose answers go to the real lobby screens, as their links would.
#pragma once

#include "GameLib/Platform/PFKernel/CGPGameRecordMission.h"
#include "GameLib/Platform/PFKernel/CGPIndividualMission.h"
#include "GameLib/Platform/PFKernel/CGPLoginMission.h"
#include "GameLib/Platform/PFKernel/CGPShopInfoMission.h"
#include "GameLib/Platform/PFKernel/CGPublicNoticMission.h"
#include "GameLib/Platform/PFKernel/CGSellItemMission.h"
#include "GameLib/Platform/PFKernel/CGUserInGameServerInfo.h"
#include "Tests/Fuzz/Support/Messages.h"

#include <memory>

class CServerItem;

namespace fuzz {

/// The frames byte of a message: how many frames run before it, how long each is, and where it goes.
inline constexpr BYTE kFrameCount = 0x3F;
inline constexpr BYTE kToPlaza = 0x40;    ///< To the plaza's requests rather than to the room client.
inline constexpr BYTE kLongFrames = 0x80; ///< Frames of half a second, so that the tables' timers run out.

class SeatedClient {
public:
    /// Home signs in and sits nowhere.
    enum class Table { Home, Brel, XZDD };

    /// Throws when the client does not reach the table.
    explicit SeatedClient(Table table);
    ~SeatedClient();

    /// Runs one session of messages from a fresh link. A message that the client refuses closes the link, and ends it.
    void play(const std::vector<Message>& messages);

private:
    struct Stand;

    /// False when the message is refused.
    bool deliver(const Message& message);
    void deliverToPlaza(const Message& message);

    std::unique_ptr<Stand> m_stand;
    CServerItem& m_room;
    CGPLoginMission m_logon;
    CGPublicNoticMission m_notices;
    CGPIndividualMission m_profile;
    CGPIndividualMission m_sellersProfile;
    CGPGameRecordMission m_records;
    CGSellItemMission m_sales;
    CGPShopInfoMission m_shop;
    CGUserInGameServerInfo m_seatQuery;
};

/// The one client of the process, made at the first call.
SeatedClient& seatedClient(SeatedClient::Table table);

} // namespace fuzz
