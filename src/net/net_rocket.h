#pragma once

#include <cstdint>

#include "core/weapons/rocket.h"

/// A networked homing rocket: it flies, steers and blows up on the host, and the other devices are shown its
/// flight and its blast.
class NetRocket final : public Rocket {
public:
    void destroy_bullet() override;
    void Boom() override;

private:
    void OnStart() override;
    void OnFrame() override;
    void Propel() override;
    void OnTouch(const Touch& touch) override;
    Routine FindTarget() override;

    void SetTarget(std::int32_t state, std::uint32_t net_id);

    Rpc<> m_boom{this, "RpcBoom", [this] { ShowBoom(); }};
    Rpc<std::int32_t, std::uint32_t> m_set_target{
        this, "RpcSetTarget", [this](std::int32_t state, std::uint32_t net_id) { SetTarget(state, net_id); }};
};
