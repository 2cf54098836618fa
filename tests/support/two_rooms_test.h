#pragma once

#include <deque>

#include "core/events.h"
#include "core/player/player_stat.h"
#include "support/engine_test.h"

/// A small level: the players stand in the west room at (12, 8), and a door at (21, 13.5) leads to the east one.
class TwoRoomsTest : public EngineTest {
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

    /// Counts an event from now on.
    template <class... Args>
    const int& Count(const BusEvent<Args...>& event) {
        int& count = m_counts.emplace_back();
        m_subscriptions.push_back(event.Listen([&count](Args...) { ++count; }));
        return count;
    }

    std::vector<Subscription> m_subscriptions;

private:
    std::deque<int> m_counts;
};
