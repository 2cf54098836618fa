#pragma once

#include "level/hazards/barrel_explosion.h"
#include "net/net_relay.h"

/// A networked barrel: the host counts its hits and lights its fuse, and every device sees it shake and blow.
class NetBarrelExplosion final : public BarrelExplosion {
protected:
    void OnLoaded() override;
    void OnDamage(const DamageBox& packet) override;
    void LightFuse() override;
    void Explode() override;

private:
    NetRelay::Call<>* m_rpc_animation = nullptr;
    NetRelay::Call<>* m_rpc_boom = nullptr;
};
