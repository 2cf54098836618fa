#pragma once

class Driver;

/// Plays in the players' place until the scene changes or the seconds run out. It looks at the whole world to
/// decide, but acts only as players can, through the sticks' virtual axes and buttons and through taps: it never
/// moves, heals or stores anything itself.
void PlayAsBot(Driver& driver, double seconds);
