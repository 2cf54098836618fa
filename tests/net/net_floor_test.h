#pragma once

#include "core/player/abstract_player_stat.h"
#include "platform/network/network_test.h"

/// A player of the networked level's tests: he only takes his hits.
class NetFigureStat final : public AbstractPlayerStat {
public:
    bool IsDead() const override { return m_is_dead; }
    void SlotOnDamage(const DamageBox& packet) override;

private:
    void SetDead(bool is_dead) override { m_is_dead = is_dead; }

    bool m_is_dead = false;
};

/// A host and a client on one floor, each in a tree of its own that stands for its device's level, with a player
/// each. Both trees live in one world here, so a client's copy of something stands where the host's original does;
/// `Ghost` keeps the copy from pushing the original.
class NetFloorTest : public NetworkTest {
protected:
    NetFloorTest();

    /// A device's level: a manager, two start positions and whatever `objects` adds (YAML children).
    NetworkManager& Level(std::string_view name, std::string_view objects = "");
    NetworkManager& HostLevel(std::string_view objects = "");
    NetworkManager& JoinLevel(const NetworkManager& host, std::string_view objects = "");
    /// Gives that connection its player at the place, and waits until every client has a copy. `Prefabs/NetHero`
    /// is a networked player's stats, whose health every device is shown.
    Object& AddPlayer(NetworkManager& host, std::size_t connection, Vec2 place,
                      std::string_view figure = "Prefabs/NetFigure");

    /// Moves a player where his owner moves him: on the device that owns him, whose motion the others follow.
    void Move(const Object& player, Vec2 place) const;

    /// Spawns a networked template from the pool on every device, as the host's spawners do.
    Object& SpawnEverywhere(const NetworkManager& host, std::string_view name, Vec2 place);
    /// The device's copy of the host's object, once it has one.
    Object* CopyOn(const NetworkManager& device, const Object& original, double seconds = 3);
    /// A copy that collides with nothing, since on another device it would be alone.
    static void Ghost(Object& copy);

    std::vector<NetworkManager*> m_devices;

private:
    TemporaryFolder m_assets;
};
