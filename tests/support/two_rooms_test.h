#pragma once

#include "core/events.h"
#include "core/player/player_stat.h"
#include "support/bus_listeners.h"
#include "support/engine_test.h"

/// A small level: the players stand in the west room at (12, 8), and a door at (21, 13.5) leads to the east one.
class TwoRoomsTest : public EngineTest, protected BusListeners {
protected:
    ~TwoRoomsTest() override { Constants::IS_TWO_PLAYER = false; }

    /// Loads the scene, and waits until the players can be hurt.
    void Enter();

    static Object& Level();
    static PlayerStat& Player() { return *PlayerStat::GetPlayerStat_ONE(); }
    static float HealthLost() { return Player().m_health.Value() - Player().m_health.CurrValue(); }
    static float DistanceToPlayer(const Object& object) {
        return Distance(object.Position(), Player().Owner().Position());
    }

    /// One of Prefabs/Enemies, from the pool and in the level's count.
    static Object& Spawn(std::string_view name, Vec2 position, bool attacks = false, int health = 0);
    static void Hurt(const Object& victim, const DamageBox& packet);
    static void Kill(const Object& victim) { Hurt(victim, {.m_damage = 1e6f}); }
};
