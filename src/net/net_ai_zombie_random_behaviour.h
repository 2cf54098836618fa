#pragma once

#include "level/enemies/ai_zombie_random_behaviour.h"
#include "net/net_relay.h"

/// A networked enemy's wander, which the host walks.
class NetAIZombieRandomBehaviour final : public AIZombieRandomBehaviour {
protected:
    void OnFrame() override {
        if (NetHost::Decides(Owner())) AIZombieRandomBehaviour::OnFrame();
    }
};
