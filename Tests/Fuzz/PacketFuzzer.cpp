// The packet stream from the server's side: framing, the cipher and the reassembly of reads that end anywhere.
//
// The first byte chooses the form of the rest. Raw bytes go to the client's reassembly as they are. Messages go
// through a server's cipher first, so that they pass the check code, and may then have one byte damaged; undamaged,
// every one has to come out whole and in order. Either way the reads are cut at sizes that the second byte chooses.
#include "GameLib/Platform/PFDefine/PacketAssembler.h"
#include "Tests/Fuzz/Support/Messages.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::time_t kClientClock = 0x5a17;

CipherConstants constants() {
    CipherConstants cipher{.offsetStep = 7, .multiplier = 1664525, .addend = 1013904223, .mix = 523124044};
    for (unsigned value = 0; value < 256; ++value) {
        cipher.sendTable[value] = static_cast<BYTE>(value * 167 + 13);
        cipher.receiveTable[value] = static_cast<BYTE>(value * 91 + 200);
    }
    return cipher;
}

/// A client and a server whose keys have been agreed by the client's first packet.
struct Link {
    Link() {
        const auto first = client.EncryptBuffer({MDM_KN_COMMAND, SUB_KN_HEARTBEAT}, {}, kClientClock);
        if (!first || !server.CrevasseBuffer(*first)) std::abort();
    }

    CPacketCipher client{constants(), CPacketCipher::Side::Client};
    CPacketCipher server{constants(), CPacketCipher::Side::Server};
};

std::vector<Packet> feedInReads(std::span<const BYTE> bytes, std::size_t readSize, CPacketCipher& cipher,
                                CPacketAssembler::Fault& fault) {
    CPacketAssembler assembler;
    std::vector<Packet> packets;
    while (!bytes.empty() && fault == CPacketAssembler::Fault::None) {
        const std::size_t size = std::min(readSize, bytes.size());
        auto batch = assembler.feed(bytes.first(size), cipher);
        for (Packet& packet : batch.packets)
            packets.push_back(std::move(packet));
        fault = batch.fault;
        bytes = bytes.subspan(size);
    }
    return packets;
}

void checkRoundTrip(std::span<const std::uint8_t> input, std::size_t readSize) {
    if (input.empty()) return;
    const BYTE damage = input[0];
    const auto messages = fuzz::readMessages(input.subspan(1));

    Link link;
    std::vector<BYTE> stream;
    std::vector<const fuzz::Message*> sent;
    std::vector<std::size_t> ends; ///< Where each packet ends in the stream.
    for (const fuzz::Message& message : messages) {
        const std::span payload(reinterpret_cast<const BYTE*>(message.payload.data()), message.payload.size());
        const auto packet = link.server.EncryptBuffer({message.main, message.sub}, payload);
        if (!packet) continue;
        stream.insert(stream.end(), packet->begin(), packet->end());
        sent.push_back(&message);
        ends.push_back(stream.size());
    }
    // A damaged byte may cost its own packet and those behind it, and nothing before.
    std::size_t intact = sent.size();
    if (damage != 0 && !stream.empty()) {
        const std::size_t at = damage * 31U % stream.size();
        stream[at] ^= damage;
        intact = static_cast<std::size_t>(std::ranges::upper_bound(ends, at) - ends.begin());
    }

    CPacketAssembler::Fault fault = CPacketAssembler::Fault::None;
    const auto received = feedInReads(stream, readSize, link.client, fault);
    if (received.size() < intact) std::abort();
    if (intact == sent.size() && fault != CPacketAssembler::Fault::None) std::abort();
    for (std::size_t i = 0; i < intact; ++i) {
        const fuzz::Message& message = *sent[i];
        const Packet& packet = received[i];
        if (packet.mainCmd != message.main || packet.subCmd != message.sub ||
            packet.payload.size() != message.payload.size() ||
            std::memcmp(packet.payload.data(), message.payload.data(), message.payload.size()) != 0)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::span input(data + 2, size - 2);
    const std::size_t readSize = 1 + std::size_t{data[1]} * 67;
    if (data[0] % 2 == 0) {
        Link link;
        CPacketAssembler::Fault fault = CPacketAssembler::Fault::None;
        feedInReads(input, readSize, link.client, fault);
        // The server reads the client's raw bytes with the same pieces, the key in the first packet included.
        CPacketCipher server{constants(), CPacketCipher::Side::Server};
        fault = CPacketAssembler::Fault::None;
        feedInReads(input, readSize, server, fault);
    } else {
        checkRoundTrip(input, readSize);
    }
    return 0;
}
