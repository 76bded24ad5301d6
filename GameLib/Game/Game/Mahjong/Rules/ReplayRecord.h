// What the replay records of both games are made of.
#pragma once

#include "GameLib/Platform/PFDefine/datastream.h"

#include <string>
#include <vector>

namespace mahjong {

struct RecordedPlayer {
    DWORD dwUserID = 0;
    std::string kHead;     ///< Carried along; a replay asks the plaza for the head image instead.
    std::string kNickName; ///< In GBK.
    std::vector<BYTE> cbCardData;

    void StreamValue(datastream& stream, bool write) {
        stream.streamFields(write, dwUserID, kHead, kNickName, cbCardData);
    }
};

enum RecordedActionType : BYTE { RECORD_OPERATE = 1, RECORD_SEND_CARD = 2, RECORD_OUT_CARD = 3, RECORD_CHI_HU = 4 };

/// `Code` is as wide as the game's operation codes.
template <class Code>
struct RecordedAction {
    BYTE cbActionType = 0;
    WORD wOperateUser = 0;
    WORD wProvideUser = 0; ///< The operating chair itself when no other player's card is taken.
    Code operateCode = 0;
    BYTE cbOperateCard = 0;

    void StreamValue(datastream& stream, bool write) {
        stream.streamFields(write, cbActionType, wOperateUser, wProvideUser, operateCode, cbOperateCard);
    }
};

} // namespace mahjong
