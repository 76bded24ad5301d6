/*
 * Tests that the end record of a hand can be indexed by chair: the shortest of four lists must
 * cover every player, and each win and kong payment must be complete itself.
 */
#include "GameLib/Game/Game/XZDD/Rules/CMD_XZDD.h"

#include <algorithm>

bool XZDD_AllEndInfo::isComplete() const {
    const std::size_t shortest =
        std::min({lGameScore.size(), lHuRight23Score.size(), lHuRight22Score.size(), kHandCardList.size()});
    return shortest >= MAX_PLAYER && std::ranges::all_of(kChiHuList, &XZDD_CMD_S_ChiHu::isComplete) &&
           std::ranges::all_of(kGangScoreList, &XZDD_CMD_S_GangScore::isComplete);
}
