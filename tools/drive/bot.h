#pragma once

#include <string>

class Driver;

/// What the players went through in one scene while the bot played it.
struct BotTally {
    std::string m_scene;
    double m_seconds = 0;  // of game time
    int m_deaths = 0;
    int m_kills = 0;
    int m_coins = 0;       // picked up, before the boosts multiply them
    double m_walked = 0;   // by player one, in world units
    int m_wallet_in = 0;   // the stored coins when the bot began the scene
    int m_wallet_out = 0;  // and when it left it, or now
    bool m_left = false;   // whether the scene is over
};

/// Plays in the players' place until the scene changes or the seconds run out. It looks at the whole world to
/// decide, but acts only as players can, through the sticks' virtual axes and buttons and through taps: it never
/// moves, heals or stores anything itself. In a networked level it plays this device's own player. `continues` false
/// lets a fallen player lie, as one who gives up.
void PlayAsBot(Driver& driver, double seconds, bool continues = true);

/// The scene that the bot played last, counted over every call in that scene.
const BotTally& LastBotTally();
