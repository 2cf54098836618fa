#pragma once

#include <cstdint>

#include "platform/physics/collider.h"

/// One side of a contact, which lapses when its object is switched off, even if the pool hands it out again.
class Party {
public:
    explicit Party(Collider& collider);

    /// Null once it has lapsed.
    Collider* Get() const;

private:
    Handle<Collider> m_collider;
    std::uint32_t m_life;
};

/// Two colliders that touch, and the telling of it to their objects. The struck one hears first: the striker may
/// well be a bullet, which is gone once it has heard.
struct Contact {
    Party m_struck;
    Party m_striker;

    void TellEnter() const;
    void TellExit() const;
    /// Takes the striker's velocity minus that of the struck.
    void TellCollision(Vec2 relative_velocity) const;

    /// Neither has lapsed, and neither collider is disabled.
    bool Holds() const;
};
