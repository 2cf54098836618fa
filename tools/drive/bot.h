#pragma once

class Driver;

/// How a bot's play went: how long it played, and how often one of its players died meanwhile.
struct BotReport {
    double m_seconds = 0;
    int m_deaths = 0;
};

/// Plays in the players' place until the scene changes or the seconds run out. It looks at the whole world to
/// decide, but acts only as players can, through the sticks' virtual axes and buttons and through taps: it never
/// moves, heals or stores anything itself. In a networked level it plays this device's own player.
BotReport PlayAsBot(Driver& driver, double seconds);
