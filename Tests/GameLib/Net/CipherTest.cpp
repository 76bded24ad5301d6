/*
 * Checks the packet cipher from both ends: what one side encrypts must match known bytes, and the
 * other side must read it back. Each cipher object carries state from packet to packet, so the
 * steps of a test build on each other and cannot be reordered. The size limits, and the key that
 * travels in a client's first packet, are tested at their exact bounds.
 */
#include "GameLib/Platform/PFDefine/PacketCipher.h"
#include "StandIn/Secrets.h"
#include "Tests/Support/Net/ScriptedServer.h"

namespace {

using Bytes = std::vector<BYTE>;
using Side = CPacketCipher::Side;

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

/// The vector below comes from a separate implementation of the protocol.
CipherConstants vectorConstants() {
    CipherConstants constants{.offsetStep = 7, .multiplier = 1664525, .addend = 1013904223, .mix = 0x1F2E3D4C};
    // 167 is odd, so i from 0 to 255 gives each byte value once after the cut to eight bits.
    // Without that the table would have no inverse for receiving.
    for (std::size_t i = 0; i < constants.sendTable.size(); ++i)
        constants.sendTable[i] = static_cast<BYTE>(167 * i + 13);
    constants.receiveTable = invertTable(constants.sendTable);
    return constants;
}

TEST(Cipher, BothEndsMatchTheKnownVector) {
    struct Step {
        Side sender;
        TCP_Command command;
        const char* payload;
        const char* wire;
    };
    const Step steps[] = {
        {Side::Client, {1, 2}, "hello", "02 e9 11 00 c3 1f 3d e3 77 81 40 23 46 9b 30 a0 98"},
        {Side::Client, {1, 2}, "hello", "02 e9 0d 00 00 f3 2c 57 43 bb 54 6c fb"},
        {Side::Client, {0, 1}, "", "02 ff 08 00 a3 35 b9 19"},
        {Side::Server, {1, 100}, "abc", "02 75 0b 00 c3 1f 2b e3 f7 8e 16"},
        {Side::Server, {1, 102}, "", "02 99 08 00 6c c3 80 6e"},
    };
    // Both ends live through all steps. The same "hello" gives 17 bytes at first, with the
    // four-byte key, and 13 bytes of other content the second time.
    CPacketCipher client(vectorConstants(), Side::Client);
    CPacketCipher server(vectorConstants(), Side::Server);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.wire);
        const Bytes wire = bytesOf(fromHex(step.wire));
        const bool fromClient = step.sender == Side::Client;
        EXPECT_EQ((fromClient ? client : server).EncryptBuffer(step.command, bytesOf(step.payload), 0x12345), wire);

        const auto packet = (fromClient ? server : client).CrevasseBuffer(wire);
        ASSERT_TRUE(packet);
        EXPECT_EQ(packet->mainCmd, WORD{step.command.wMainID});
        EXPECT_EQ(packet->subCmd, WORD{step.command.wSubID});
        EXPECT_EQ(packet->payload, bytesOf(step.payload));
    }
}

TEST(Cipher, ARefusedPayloadLeavesTheStateUntouched) {
    const CipherConstants constants = standin::randomCipher();
    CPacketCipher client(constants, Side::Client);
    CPacketCipher server(constants, Side::Server);
    // The first packet carries the key as well.
    for (const std::size_t largest : {16372, 16376}) {
        // One byte too many is refused. Had that moved the state, the server could not read the
        // packet encrypted next.
        EXPECT_FALSE(client.EncryptBuffer({1, 2}, Bytes(largest + 1, 5)));
        const Bytes packet = client.EncryptBuffer({1, 2}, Bytes(largest, 5)).value();
        EXPECT_EQ(packet.size(), 16384U);
        EXPECT_EQ(server.CrevasseBuffer(packet).value().payload, Bytes(largest, 5));
    }
}

TEST(Cipher, AServerRefusesAFirstPacketWithoutRoomForTheKey) {
    CPacketCipher server(vectorConstants(), Side::Server);
    // Eleven bytes are the header of eight and three more, one short of the key.
    EXPECT_FALSE(server.CrevasseBuffer(bytesOf(fromHex("02 00 0b 00 00 00 00 00 00 00 00"))));
}

} // namespace
