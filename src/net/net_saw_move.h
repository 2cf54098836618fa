#pragma once

#include "level/hazards/saw_move.h"
#include "net/net_relay.h"

/// A networked saw. It rides its path on the host alone, where its turns at random points and bridges are drawn,
/// and the other devices are shown where it is; whom it cuts, the host decides.
class NetSawMove final : public SawMove {
protected:
    void OnFrame() override {
        if (NetHost::Decides(Owner())) SawMove::OnFrame();
    }
};
