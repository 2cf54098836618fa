#pragma once

class Driver;

/// Spends, in the shop scene, what the bot has earned, as a player would: a better gun when it can afford one,
/// cartridges for the guns it carries, an upgrade with what is left; then goes on to the level. It taps and reads
/// the screen and the stored wallet, and never writes a setting itself.
void ShopAsBot(Driver& driver);
