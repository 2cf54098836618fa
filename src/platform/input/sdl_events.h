#pragma once

#include "platform/math.h"

/// Posts everything that has happened to the window since the last call. False once the game has been asked to quit,
/// by the window's close button or by a signal.
bool PumpWindowEvents(Vec2 screen_size);

/// While this is on, letters arrive as text, and a touch screen shows its keyboard.
void SetTextEntry(bool on);
