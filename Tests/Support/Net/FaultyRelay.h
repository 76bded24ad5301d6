// Stands on loopback between the client and one server, and passes their messages on until the test has it spoil a
// link, as a bad network or a bad server would. It speaks the cipher to both ends, so that it may damage a message, add
// one of its own or hold everything back, and each end still reads what came before as it should.
//
//     FaultyRelay relay(servers.loop(), servers.deployment().cipher, roomServer.port());
//     state.moveGameServer(roomServer.port(), relay.port());
//     ...
//     relay.stall();
#pragma once

#include "GameLib/Platform/Deployment.h"
#include "GameLib/Platform/PFDefine/Packet.h"
#include "StandIn/Net/EventLoop.h"
#include "StandIn/Net/Payload.h"

#include <memory>
#include <vector>

class FaultyRelay {
public:
    /// A message as the client saw it pass: its own as it left, the server's as it arrived.
    struct Passed {
        bool fromClient = false;
        Packet packet;
    };

    /// Listens at once, on a free port; the loop serves it.
    FaultyRelay(standin::EventLoop& loop, const CipherConstants& cipher, WORD serverPort);
    FaultyRelay(const FaultyRelay&) = delete;
    FaultyRelay& operator=(const FaultyRelay&) = delete;
    /// Closes every link.
    ~FaultyRelay();

    WORD port() const;
    /// How many links it has made to the server, one for each connection that it passes on.
    int serverLinks() const;

    // Faults of the links that are open now

    /// The next message from the server gets a wrong check code, and goes out in one write with the message after it.
    void spoilNextMessage();
    /// Whether that pair has been written.
    bool hasSpoiled() const;
    /// Sends the client a message now, in the server's name.
    void insertMessage(WORD main, WORD sub, const standin::Payload& payload);
    /// From now on passes nothing on, either way, and keeps the connections open.
    void stall();
    /// From now on takes nothing more from the clients, and still passes the server's messages on, as a server would
    /// that no longer reads.
    void stopReadingClients();
    /// Closes the connections, as a failing network would.
    void cut();

    // Faults of the links that are open now and of those to come

    /// Holds each message for so long before it passes on, one way or both, and keeps their order: a slow network.
    void delay(standin::Seconds toClient, standin::Seconds toServer);
    /// The next request of that kind from any client reaches the server, and the link is closed right after it, so
    /// that its answer is lost.
    void cutAfterRequest(WORD main, WORD sub);
    /// Whether that request has gone on to the server.
    bool hasCutAfterRequest() const;
    /// Once the next request of that kind from any client has gone on to the server, sends that client a message in
    /// the server's name, ahead of the answer.
    void insertAfterRequest(WORD main, WORD sub, WORD insertedMain, WORD insertedSub, const standin::Payload& payload);

    /// Every message but the heartbeats, of every link, in the order that the clients sent and received them.
    std::vector<Passed> traffic() const;

    // Faults of the connections to come

    /// The next so many connections are accepted, and nothing of them reaches the server, so their logons are never
    /// answered.
    void ignoreConnections(int count);
    /// How many it has accepted so, in all.
    int ignoredConnections() const;

    // A fault that a message of the server sets off, on the link that carries it

    enum class MessageFault {
        CutAfter,      ///< The message reaches the client, then the connections close.
        StallAfter,    ///< The message reaches the client, then nothing more passes, either way.
        Spoiled,       ///< As spoilNextMessage().
        OneByteLonger, ///< The payload gets a zero byte more.
    };
    /// For the next message of that command that the server sends, now or on a later connection.
    void failAt(WORD main, WORD sub, MessageFault fault);
    /// Whether that message has come.
    bool hasFailedAt() const;

private:
    class Acceptor;
    std::shared_ptr<Acceptor> m_acceptor;
};
