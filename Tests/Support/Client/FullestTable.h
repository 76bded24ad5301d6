// The Brel table at its fullest: four kongs and 25 discards at each seat, and the local player about to discard. More
// than a real hand can hold, so it comes as a restored scene.
#pragma once

#include "Classes/ClientLumo_Kesh/Game/Rules/CMD_BrelMJ.h"

inline constexpr int kKongsAtTheFullest = 4;
inline constexpr int kDiscardsAtTheFullest = 25;

CMD_S_StatusPlay fullestScene();
/// Restores it on the table and lets every animation of the scene end.
void showFullestTable();
