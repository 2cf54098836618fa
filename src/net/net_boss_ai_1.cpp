/*
 * Runs the boss's round where the host decides, and relays its shots and its death through calls
 * registered in OnLoaded. OnEnable ties the networked guns' shot events to those calls, so the
 * pointers must be filled before a gun fires.
 */
#include "net/net_boss_ai_1.h"

#include <fmt/core.h>

#include "net/net_eye_gun_boss_1.h"
#include "net/net_simple_gun_boss.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"

namespace {

// The cast gives null for a gun of another type, and OnEnable then leaves that slot's shots
// unannounced.
NetSimpleGunBoss* Networked(const Handle<SimpleGunBoss>& gun) { return dynamic_cast<NetSimpleGunBoss*>(gun.Get()); }

}  // namespace

void NetBossAI_1::OnDestroyEnemy() {
    // A repeated report of the death neither runs the base's part again nor sends a second call.
    if (m_is_dead) return;
    BossAI_1::OnDestroyEnemy();
    m_rpc_destroy_enemy->Send();
}

void NetBossAI_1::OnLoaded() {
    NetRelay& relay = NetRelay::For(*this);
    for (std::size_t i = 0; i < m_guns.size(); ++i) {
        // Call names count from 1 while slots count from 0, so slot 0 is registered as
        // RpcGun1ShotFired.
        m_rpc_gun_shot_fired[i] = &relay.AddRpc<>(fmt::format("RpcGun{}ShotFired", i + 1), [this, i] {
            if (m_guns[i]) m_guns[i]->Fire();
        });
    }
    m_rpc_gun_eye_shot_fired = &relay.AddRpc<>("RpcGunEyeShotFired", [this] {
        if (const auto* eye = dynamic_cast<const NetEyeGunBoss_1*>(m_gun_eye.Get())) eye->Fire();
    });
    m_rpc_destroy_enemy = &relay.AddRpc<>("RpcDestroyEnemy", [this] { Fall(); });
}

void NetBossAI_1::OnEnable() {
    BossAI_1::OnEnable();
    for (std::size_t i = 0; i < m_guns.size(); ++i) {
        if (NetSimpleGunBoss* gun = Networked(m_guns[i])) {
            WhileEnabled(gun->OnShotFired.Listen([this, i] { m_rpc_gun_shot_fired[i]->Send(); }));
        }
    }
    if (auto* eye = dynamic_cast<NetEyeGunBoss_1*>(m_gun_eye.Get())) {
        WhileEnabled(eye->OnShotFired.Listen([this] { m_rpc_gun_eye_shot_fired->Send(); }));
    }
}

void NetBossAI_1::OnFrame() {
    if (NetHost::Decides(Owner())) BossAI_1::OnFrame();
}

void NetBossAI_1::Fall() {
    StopRoutines();
    m_is_dead = true;
    if (m_bc2d) m_bc2d->SetEnabled(false);
    if (m_nav_mesh_agent) m_nav_mesh_agent->Stop();
    PlayRoarSound();
}
