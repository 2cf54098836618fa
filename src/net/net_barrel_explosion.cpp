#include "net/net_barrel_explosion.h"

#include "platform/animation/animator.h"

void NetBarrelExplosion::OnLoaded() {
    NetRelay& relay = NetRelay::For(*this);
    m_rpc_animation = &relay.AddRpc<>("RpcAnimation", [this] { m_anim->Play("Destroy"); });
    m_rpc_boom = &relay.AddRpc<>("RpcBoom", [this] { Boom(); });
}

void NetBarrelExplosion::OnDamage(const DamageBox& packet) {
    if (NetHost::Decides(Owner())) BarrelExplosion::OnDamage(packet);
}

void NetBarrelExplosion::LightFuse() {
    BarrelExplosion::LightFuse();
    m_rpc_animation->Send();
}

// A fuse may burn out after this device has stopped hosting, as it does while a level that is being left fades out:
// then nobody is left to be shown the blast, and this device no longer decides what it would hurt.
void NetBarrelExplosion::Explode() {
    if (!NetHost::Decides(Owner())) return;
    m_explosion.Detonate(Owner(), m_damage_box);
    // Every device, the host among them, shows it and takes the barrel away; afterwards no call would reach them.
    m_rpc_boom->Send();
}
