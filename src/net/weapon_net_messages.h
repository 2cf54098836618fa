#pragma once

#include <string>

#include "net/net_weapons_manager.h"
#include "platform/network/packet.h"

// The two messages of a networked player's weapon manager, which the owner's device sends the host.

/// One slot of the owner's stored loadout.
struct NetWeaponsManager::WeaponNetMessage {
    static constexpr std::string_view kName = "NetWeaponsManager::WeaponNetMessage";

    /// 0 to 2; the host ignores any other.
    std::int32_t slot = 0;
    /// A weapon's name, or "" or "null" for an empty slot.
    std::string name_weapon;
    std::int32_t level_weapon = 0;

    void Write(PacketWriter& out) const {
        out.I32(slot);
        out.String(name_weapon);
        out.I32(level_weapon);
    }

    void Read(PacketReader& in) {
        slot = in.I32();
        name_weapon = in.String();
        level_weapon = in.I32();
    }
};

/// The owner's stored current slot.
struct NetWeaponsManager::WeaponCurrentNetMessage {
    static constexpr std::string_view kName = "NetWeaponsManager::WeaponCurrentNetMessage";

    std::int32_t curr_weapon = 0;

    void Write(PacketWriter& out) const { out.I32(curr_weapon); }
    void Read(PacketReader& in) { curr_weapon = in.I32(); }
};
