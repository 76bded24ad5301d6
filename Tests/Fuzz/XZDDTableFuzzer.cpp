// Sessions of room, game and plaza messages into the lobby and the XZDD table, with frames run between them.
#include "Tests/Fuzz/Support/SeatedClient.h"

using fuzz::SeatedClient;

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzz::seatedClient(SeatedClient::Table::XZDD);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::seatedClient(SeatedClient::Table::XZDD).play(fuzz::readMessages({data, size}));
    return 0;
}
