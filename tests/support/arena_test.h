#pragma once

#include "core/player/player_stat.h"
#include "core/weapons/weapon_manager.h"
#include "support/journey_test.h"

/// Plays a character in the arena scene, where he stands at the origin.
class ArenaTest : public JourneyTest {
protected:
    /// Loads the scene, and waits until he can be hurt and has begun to look for targets.
    void Enter();
    /// Enters with the MIP350 (30 to a magazine, 1.3 s to reload) loaded so far and so many rounds in reserve, then
    /// bare hands, then the knife.
    void EnterWithMip350(int loaded, int reserve);
    /// Stores player one's three slots.
    static void StoreLoadout(const std::array<std::string_view, 3>& names);

    static PlayerStat& Stats() { return *PlayerStat::GetPlayerStat_ONE(); }
    static WeaponManager& Weapons() { return *WeaponManager::GetWeaponMG_ONE(); }
    static Object& Player() { return Stats().Owner(); }

    /// Adds an enemy that only stands there, and notes the hits that he takes.
    Object& AddDummy(Vec2 position);

    std::vector<DamageBox> m_hits;

private:
    std::vector<Subscription> m_subscriptions;
};
