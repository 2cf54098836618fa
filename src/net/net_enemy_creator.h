#pragma once

#include "level/flow/enemy_creator.h"

class NetworkManager;

/// Lets a networked enemy loose on every device when something enters its trigger on the host. In the scene it
/// stands in for its enemy with a figure of its first child, which goes when it is created.
class NetEnemyCreator final : public EnemyCreator {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    void OnEnable() override { m_is_spawn = false; }
    void OnStart() override;

private:
    static constexpr float kTimeBeforeRejoining = 5;

    Routine Rejoin();

    const Template* m_enemy = nullptr;
    Handle<NetworkManager> m_manager;
    bool m_is_spawn = false;
};
