#pragma once

#include "level/enemies/ai_attack_clown.h"
#include "net/net_relay.h"

/// A networked clown: the host chases and blows it up; the others see the blast through its `NetClownBoom`.
class NetAIAttackClown final : public AIAttackClown {
protected:
    void OnFrame() override {
        if (NetHost::Decides(Owner())) AIAttackClown::OnFrame();
    }
    void CheckTarget() override {
        if (NetHost::Decides(Owner())) AIAttackClown::CheckTarget();
    }
};
