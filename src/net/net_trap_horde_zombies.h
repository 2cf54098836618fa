#pragma once

#include "level/hazards/trap_horde_zombies.h"

class NetworkManager;

/// A horde trap of a networked level: it fires on the host, and every device sees its crowd.
class NetTrapHordeZombies final : public TrapHordeZombies {
public:
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    Object* SpawnEnemy(const Template* enemy, const Object& point) override;

private:
    Handle<NetworkManager> m_manager;
};
