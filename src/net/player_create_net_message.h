#pragma once

#include <string>

#include "platform/network/packet.h"

/// What a device tells the host once its client has connected: its character, with the upgrades bought for it.
struct PlayerCreateNetMessage {
    static constexpr std::string_view kName = "PlayerCreateNetMessage";

    /// The character's stored key.
    std::string Name;
    float Health = 0;
    float Arrmor = 0;
    float Speed = 0;

    void Write(PacketWriter& out) const {
        out.String(Name);
        out.F32(Health);
        out.F32(Arrmor);
        out.F32(Speed);
    }

    void Read(PacketReader& in) {
        Name = in.String();
        Health = in.F32();
        Arrmor = in.F32();
        Speed = in.F32();
    }
};
