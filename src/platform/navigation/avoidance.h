#pragma once

#include <span>

#include "platform/math.h"

/// What the members of a crowd see of each other.
struct Walker {
    Vec2 m_position{};
    /// 0 for one that neither avoids nor is avoided.
    float m_radius = 0;
    Vec2 m_velocity{};
    /// How it would walk if it were alone.
    Vec2 m_wish{};
};

/// How one of the crowd should walk: round those in its way, and never into them. Of two that go the same way only
/// the one behind gives way, so a crowd drains through a door where pushing would wedge it.
Vec2 Avoid(const Walker& walker, std::span<const Walker> crowd);
