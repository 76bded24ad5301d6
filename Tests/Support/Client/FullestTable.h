// Either table at its fullest: four kongs and 25 discards at each seat, and the local player about to discard. More
// than a real hand can hold, so it comes as a restored scene.
#pragma once

#include "Classes/ClientLumo_Kesh/Game/Rules/CMD_BrelMJ.h"
#include "GameLib/Game/Game/XZDD/Rules/CMD_XZDD.h"

inline constexpr int kKongsAtTheFullest = 4;
inline constexpr int kDiscardsAtTheFullest = 25;

CMD_S_StatusPlay fullestScene();
/// Restores it on the table and lets every animation of the scene end.
void showFullestTable();

/// The same at the XZDD table, for a local player at any chair. Every seat gives up bamboo, each discard of a chair
/// differs from its others (`xzddFullestDiscard`), the right-hand seat has just discarded, and the local player holds
/// a character and the wild card.
XZDD_CMD_S_StatusPlay xzddFullestScene(WORD localChair);
/// The discard of that chair at that place in the order of play.
BYTE xzddFullestDiscard(int chair, int place);
