/*
 * Fires a boss gun's projectiles and picks its target by chance among the players in reach. Each
 * projectile is launched here and then spawned for the other devices.
 */
#include "net/net_simple_gun_boss.h"

#include "core/services/get_layer_mask.h"
#include "net/net_relay.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/random.h"

void NetSimpleGunBoss::MakeShoot(const SharedDamage& damage) {
    for (int i = 0; i < m_count_bullet; ++i) {
        Object* shot = Launch(damage, RandomSpread());
        // A shot that was not launched, or not spawned, raises no event.
        if (shot && NetHost::SpawnFrom(*shot, Owner())) OnShotFired.Raise();
    }
}

AbstractPlayerStat* NetSimpleGunBoss::ChooseTarget() const {
    const LayerMask players = MaskOf(GetLayerMask::Instance()->GetPlayer());
    const auto near = Physics::OverlapCircle(Owner().Position(), kReach, players);
    // Null also when the collider picked has no player stat on its own object.
    return near.empty() ? nullptr : Random::Pick(near)->Owner().Get<AbstractPlayerStat>();
}
