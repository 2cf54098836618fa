#pragma once

#include <iosfwd>

class Driver;

/// Plays like a child who has been handed the device: taps anywhere, and on buttons more often, strikes keys, pushes
/// the sticks, and now and then walks the player up to something that can be used. After a while on one screen it
/// looks for the way out. Its chance comes from the game's own, so that a seed repeats a run.
///
/// After every step it checks that the wallet holds no less than nothing and that the screen can still be left, and
/// throws `ScriptError` naming the screen when not. At the end it writes a line of how long it played and where.
void PlayAsMonkey(Driver& driver, double seconds, std::ostream& output);
