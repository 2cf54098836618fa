#pragma once

#include <functional>

#include "platform/scene/routine.h"

/// How full a bar is: the part over the whole, and empty when there is no whole.
inline float FillOf(float part, float whole) { return whole > 0 ? part / whole : 0; }

/// Asks again every 0.1 s of game time until the player that a HUD widget serves has come into the level.
Routine WaitForPlayer(std::function<bool()> is_found);
