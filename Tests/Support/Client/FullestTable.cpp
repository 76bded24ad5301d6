/*
 * Builds scene messages for a table in mid-play with as many discards and kongs as it is meant to
 * show, one for each of the two games. The cards are computed from chair and place, so the picture
 * is the same each time. The first game's message can also be handed straight to its scene, with
 * no server involved.
 */
#include "Tests/Support/Client/FullestTable.h"

#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"
#include "Engine/Scene/Director.h"
#include "GameLib/Game/Game/Mahjong/Rules/Cards.h"

CMD_S_StatusPlay fullestScene() {
    CMD_S_StatusPlay play{};
    play.wBankerUser = 0;
    play.wCurrentUser = 0;
    play.cbLeftCardCount = 20;
    play.wOutCardUser = 3;
    for (int chair = 0; chair < MAX_PLAYER; ++chair) {
        play.cbDiscardCount[chair] = kDiscardsAtTheFullest;
        // Each chair starts seven kinds after the one before and wraps at 27: chair 3 starts at
        // kind 21, and its seventh discard is kind 0.
        for (int i = 0; i < kDiscardsAtTheFullest; ++i)
            play.cbDiscardCard[chair][i] = mahjong::cardOf((chair * 7 + i) % 27);
        // Overwritten for each chair, so the last chair's final discard remains, in keeping with
        // wOutCardUser.
        play.cbOutCardData = play.cbDiscardCard[chair][kDiscardsAtTheFullest - 1];
        play.cbWeaveCount[chair] = kKongsAtTheFullest;
        for (int meld = 0; meld < kKongsAtTheFullest; ++meld) {
            // Chair and meld together give each kong a kind of its own, starting from kind 9.
            const BYTE card = mahjong::cardOf(chair * kKongsAtTheFullest + meld + 9);
            // The first kong names its own chair and the rest name the next one, with chair 3
            // wrapping to 0, so both forms are on the table.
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
    constexpr int kSettlingFrames = 120;
    const CMD_S_StatusPlay play = fullestScene();
    BrelMJGameScence::Instance()->OnEventSceneMessage(GS_MJ_PLAY, false, &play, sizeof play);
    // 120 steps of a sixtieth make two seconds of scene time, for the table to settle in.
    for (int frame = 0; frame < kSettlingFrames; ++frame)
        engine::Director::instance().advance(1.0F / 60);
}

BYTE xzddFullestDiscard(int chair, int place) {
    return mahjong::cardOf((chair * 7 + place) % mahjong::kSuitKinds);
}

XZDD_CMD_S_StatusPlay xzddFullestScene(WORD localChair) {
    XZDD_CMD_S_StatusPlay play{};
    play.wBankerUser = localChair;
    play.wCurrentUser = localChair;
    play.cbLeftCardCount = 20;
    play.wOutCardUser = static_cast<WORD>((localChair + 1) % MAX_PLAYER);
    for (WORD chair = 0; chair < MAX_PLAYER; ++chair) {
        play.cbDiscardCount[chair] = kDiscardsAtTheFullest;
        for (int place = 0; place < kDiscardsAtTheFullest; ++place)
            play.cbDiscardCard[chair][place] = xzddFullestDiscard(chair, place);
        play.cbWeaveCount[chair] = kKongsAtTheFullest;
        for (int meld = 0; meld < kKongsAtTheFullest; ++meld) {
            const BYTE card = mahjong::cardOf(chair * kKongsAtTheFullest + meld + 9);
            // Unlike the other game's item, the third value here is a flag of 0 or 1, not the card
            // again.
            play.WeaveItemArray[chair][meld] = {XZDD_ACTION_GANG, card, static_cast<BYTE>(meld == 0 ? 0 : 1), 0,
                                                static_cast<WORD>(meld == 0 ? chair : (chair + 1) % MAX_PLAYER)};
        }
        play.cbQueColor[chair] = CARD_COLOR_TIAO;
    }
    // Read after the loop, because the discards of that chair must be filled in first.
    play.cbOutCardData = play.cbDiscardCard[play.wOutCardUser][kDiscardsAtTheFullest - 1];
    play.cbCardCount = 2;
    play.cbCardData[0] = mahjong::cardOf(0);
    play.cbCardData[1] = XZDD_MAGIC_CARD;
    return play;
}
