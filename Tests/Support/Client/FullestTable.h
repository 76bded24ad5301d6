// The busiest table that the Brel scene can be asked to show, for measuring its frames and looking at its pixels.
#pragma once

#include "Classes/ClientLumo_Kesh/Game/Rules/CMD_BrelMJ.h"

/// Four kongs and 25 discards at each seat, and the local player about to discard: more than a real hand can hold.
CMD_S_StatusPlay fullestTableScene();
/// Puts that scene on the Brel table and runs frames until every animation of it has ended.
void showFullestTable();
