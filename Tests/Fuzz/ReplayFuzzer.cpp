// A hand's replay record, as the battle records hand it to the table, played to its end.
#include "Classes/ClientLumo_Kesh/Scene/LumoScenceManager.h"
#include "Classes/LumoGameManager.h"
#include "GameLib/Platform/PFDefine/datastream.h"
#include "Tests/Fuzz/Support/SeatedClient.h"
#include "Tests/Support/SceneTest.h"

using fuzz::SeatedClient;

namespace {

/// A step of the replay each frame, at its own pace, for longer than a hand lasts.
constexpr int kFrames = 200;
constexpr float kFrameTime = 2;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzz::seatedClient(SeatedClient::Table::Home);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::seatedClient(SeatedClient::Table::Home);
    LumoScenceManager::Instance()->InHomeScence();
    LumoGameManager::Instance()->StartXZDDRecord(datastream(data, size));
    runFrames(kFrames, kFrameTime);
    return 0;
}
