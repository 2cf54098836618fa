#pragma once

#include "core/services/clip_names.h"
#include "platform/network/net_component.h"

class AbstractEnemyStat;
class Template;

/// Shows a networked clown's blast on every device when the host's clown dies. It must come before the clown's
/// brain, which takes the clown away from every device in the same moment.
class NetClownBoom final : public NetComponent {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Boom();

    Handle<AbstractEnemyStat> m_enemy_stat;
    SoundName m_sound_expl = "expl";
    const Template* m_anim_explosion = nullptr;
    Rpc<> m_rpc_boom{this, "RpcBoom", [this] { Boom(); }};
};
