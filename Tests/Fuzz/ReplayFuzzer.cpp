// A hand's replay record, as the battle records hand it to the table, played to its end.
#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"
#include "Classes/ClientLumo_Kesh/Scene/LumoScenceManager.h"
#include "Classes/LumoGameManager.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Platform/PFDefine/datastream.h"
#include "Tests/Fuzz/Support/SeatedClient.h"
#include "Tests/Support/SceneTest.h"

using fuzz::SeatedClient;

namespace {

/// A step of the replay each frame, at its own pace, for longer than a hand lasts.
constexpr int kFrames = 200;
constexpr float kFrameTime = 2;

/// The table is left for a record that cannot be replayed, and shows 100% at the end of one that can.
bool isOver() {
    BrelMJGameScence* const table = BrelMJGameScence::Instance();
    return !table->isVisible() || WidgetFun::getText(table, "GameRecordPercentTxt") == "100%";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzz::seatedClient(SeatedClient::Table::Home);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::seatedClient(SeatedClient::Table::Home);
    LumoScenceManager::Instance()->InHomeScence();
    LumoGameManager::Instance()->StartXZDDRecord(datastream(data, size));
    for (int frame = 0; frame < kFrames && !isOver(); ++frame)
        runFrames(1, kFrameTime);
    return 0;
}
