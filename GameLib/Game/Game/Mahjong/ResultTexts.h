// The words for wins, kongs and a room's rules. They are script texts that carry their own spacing.
#pragma once

#include "GameLib/Platform/PFDefine/Types.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

/// The script text whose key is the prefix followed by the number names that bit of the rights.
struct RightName {
    int number;
    int bit;
};

/// The texts of the rights that are set, in the order of the names.
std::string rightsText(DWORD rights, std::string_view keyPrefix, std::span<const RightName> names);

std::string kongText(bool fromOwnCards, bool exposed);

/// Appends the script text of a rule, whose key is the prefix followed by its bit, if the mask has that bit.
void appendRuleText(std::vector<std::string>& texts, std::string_view keyPrefix, DWORD rules, int bit);

} // namespace mahjong
