// The panels of a private room, as both tables fill them: the room bar, the vote on a dismissal and the totals.
#pragma once

#include "GameLib/Platform/PFDefine/msg/CMD_Private.h"

#include <string>
#include <vector>

class MahjongTable;

namespace privatePanels {

/// The room's number, the hand it has reached, and as many rule texts as the bar has rows.
void showRoomBar(MahjongTable& table, const CMD_GF_Private_Room_Info& room, DWORD hand,
                 const std::vector<std::string>& rules, int ruleRows);

/// Before the first hand, only the room's owner may ask for a dismissal.
void showDismissButton(MahjongTable& table, const CMD_GF_Private_Room_Info& room);

/// On the seats, if the table's options say so.
void showRoomScores(MahjongTable& table, const CMD_GF_Private_Room_Info& room);

/// A vote that nobody agrees to is over; its panel lingers for a moment.
void showVote(MahjongTable& table, const CMD_GF_Private_Dismiss_Info& vote, float lingerSeconds);

/// Fills "PrivateEndPlane" without showing it. False, after a failed check, unless the record is for four chairs.
bool fillTotals(MahjongTable& table, const CMD_GF_Private_End_Info& totals, DWORD ownerId);

/// Each text followed by a (full-width) comma, for an invitation.
std::string listRules(const std::vector<std::string>& rules);

} // namespace privatePanels
