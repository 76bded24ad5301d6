/*
 * Looks up script texts for win flags, kongs and room rules, with keys made of a prefix and a
 * number where there are many.
 */
#include "GameLib/Game/Game/Mahjong/ResultTexts.h"

#include "GameLib/Game/Game/Mahjong/Rules/ChiHuRight.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Yub/YubMask.h"

#include <limits>

namespace mahjong {

std::string rightsText(DWORD rights, std::string_view keyPrefix, std::span<const RightName> names) {
    CChiHuRight right;
    right.SetRightData(&rights, 1);
    std::string text;
    for (const RightName& name : names) {
        // The bit must be below 28: CChiHuRight ignores a larger mask, and the test would then see
        // all the flags.
        if (!(right & (1U << name.bit)).IsEmpty())
            text += utility::getScriptString(utility::toString(keyPrefix, name.number));
    }
    return text;
}

// `exposed` matters only for a kong from the player's own cards.
std::string kongText(bool fromOwnCards, bool exposed) {
    if (!fromOwnCards) return utility::getScriptString("MingGang");
    return utility::getScriptString(exposed ? "ZiMoMingGang" : "AnGang");
}

void appendRuleText(std::vector<std::string>& texts, std::string_view keyPrefix, DWORD rules, int bit) {
    // The range is tested first, as a shift by a negative or too large count is undefined.
    if (bit >= 0 && bit < std::numeric_limits<DWORD>::digits && YubMask::HasAny(rules, 1U << bit))
        texts.push_back(utility::getScriptString(utility::toString(keyPrefix, bit)));
}

} // namespace mahjong
