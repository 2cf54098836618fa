/*
 * Chasing and aiming run only where the host decides. Shoot() hands the gun the damage and a
 * callback that sends the remote call, and that call makes the gun fire on the devices it reaches.
 */
#include "net/net_ai_shoot_attack_player.h"

#include "net/net_guns.h"
#include "platform/resources/node.h"

void NetAIShootAttackPlayer::OnLoaded() {
    // Only a networked gun tells of its shots, which is how the other devices learn of them.
    const Object* slot = Owner().Find("Sprites/GunSlot");
    AbstractGun* gun = slot ? slot->GetInChildren<AbstractGun>() : nullptr;
    // An empty slot passes; a gun of the wrong kind fails at load, since Shoot() would silently do
    // nothing with it.
    if (gun && !NetAbstractGun::Of(gun)) {
        throw AssetError(Owner().Path() + ": a networked shooter needs a networked gun under Sprites/GunSlot");
    }
    m_rpc_fire = &NetRelay::For(*this).AddRpc<>("RpcFire", [this] {
        // The gun is looked up when the call arrives, and may be missing by then.
        if (m_gun) m_gun->Fire();
    });
}

void NetAIShootAttackPlayer::OnFrame() {
    if (NetHost::Decides(Owner())) AIShootAttackPlayer::OnFrame();
}

void NetAIShootAttackPlayer::CheckTarget() {
    if (NetHost::Decides(Owner())) AIShootAttackPlayer::CheckTarget();
}

void NetAIShootAttackPlayer::Shoot() {
    if (NetAbstractGun* gun = NetAbstractGun::Of(m_gun.Get())) gun->Shoot(m_damage_box, [this] { m_rpc_fire->Send(); });
}
