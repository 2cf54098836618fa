#pragma once

#include "level/enemies/half_lives_run.h"
#include "net/net_relay.h"

/// Makes a networked walker run once it has lost half its health, on the host that walks it.
class NetHalfLivesRun final : public HalfLivesRun {
protected:
    void OnStart() override {
        if (NetHost::Decides(Owner())) HalfLivesRun::OnStart();
    }
};
