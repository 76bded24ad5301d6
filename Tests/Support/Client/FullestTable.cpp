#include "Tests/Support/Client/FullestTable.h"

#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"
#include "Engine/Scene/Director.h"
#include "GameLib/Game/Game/Mahjong/Rules/Cards.h"

namespace {

constexpr int kKongsPerSeat = 4;
constexpr int kDiscardsPerSeat = 25;
/// Two seconds of frames at 60 a second.
constexpr int kSettlingFrames = 120;

} // namespace

CMD_S_StatusPlay fullestTableScene() {
    CMD_S_StatusPlay play{};
    play.wBankerUser = 0;
    play.wCurrentUser = 0;
    play.cbLeftCardCount = 20;
    play.wOutCardUser = 3;
    for (int chair = 0; chair < MAX_PLAYER; ++chair) {
        play.cbDiscardCount[chair] = kDiscardsPerSeat;
        for (int i = 0; i < kDiscardsPerSeat; ++i)
            play.cbDiscardCard[chair][i] = mahjong::cardOf((chair * 7 + i) % 27);
        play.cbOutCardData = play.cbDiscardCard[chair][kDiscardsPerSeat - 1];
        play.cbWeaveCount[chair] = kKongsPerSeat;
        for (int meld = 0; meld < kKongsPerSeat; ++meld) {
            const BYTE card = mahjong::cardOf(chair * kKongsPerSeat + meld + 9);
            play.WeaveItemArray[chair][meld] = {BrelMJ_ACTION_GANG, card, meld == 0 ? BYTE{0} : card,
                                                static_cast<WORD>(meld == 0 ? chair : (chair + 1) % MAX_PLAYER)};
        }
    }
    play.cbCardCount = 2;
    play.cbCardData[0] = mahjong::cardOf(0);
    play.cbCardData[1] = mahjong::cardOf(8);
    return play;
}

void showFullestTable() {
    const CMD_S_StatusPlay play = fullestTableScene();
    BrelMJGameScence::Instance()->OnEventSceneMessage(GS_MJ_PLAY, false, &play, sizeof play);
    for (int frame = 0; frame < kSettlingFrames; ++frame)
        engine::Director::instance().advance(1.0F / 60);
}
