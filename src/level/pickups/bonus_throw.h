#pragma once

#include "platform/scene/object.h"

/// Spawns a pickup somewhere within a radius of a point, turned as its thrower is.
void Scatter(const Template* pickup, Vec2 around, float radius, const Object& thrower);

/// The chance that a dying enemy drops one pickup besides its coins.
class BonusThrow : public Component {
public:
    void TrowBonus() const;

    void Describe(Fields& fields) override;

private:
    const Template* m_bonus = nullptr;
    /// The highest draw from 0 to 99 that drops it: 2 is three times in a hundred.
    int m_chances = 2;
    float m_radius_throw = 1.2f;
};
