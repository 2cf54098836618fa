#pragma once

#include "platform/math.h"

class Fields;
class Object;

/// Turns a gun slot after a target, a frame at a time. Its owner lists `m_move_rot_gun` as its own field.
struct GunMount {
    void Describe(Fields& fields);

    /// Returns how many degrees the slot was off before it turned. A slot that faces left points against its angle.
    float TurnTo(Object& slot, Vec2 target, bool faces_left) const;
    /// Turns, and tells whether to fire: the slot is on target, and no wall stands between it and the gunner.
    bool TakeAim(Object& slot, const Object& gunner, Vec2 target, bool faces_left) const;
    void TurnLevel(Object& slot) const;

    /// Degrees a second.
    float m_move_rot_gun = 600;
};
