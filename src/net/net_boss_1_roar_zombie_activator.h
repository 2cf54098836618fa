#pragma once

#include "level/bosses/boss_1_roar_zombie_activator.h"

class NetworkManager;

/// Answers the networked boss's roars with waves of networked zombies, which the host lets loose on every device.
class NetBoss_1_RoarZombieActivator final : public Boss_1_RoarZombieActivator {
public:
    void Boss1Roar(float procente_health_boss) override;

protected:
    void OnCreate() override;
    void Release(Object& zombie) const override;

private:
    Handle<NetworkManager> m_manager;
};
