/*
 * Rolls the drop chance and places the pickup at a random offset, using a helper that the coin
 * scatter shares.
 */
#include "level/pickups/bonus_throw.h"

#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"

void Scatter(const Template* pickup, Vec2 around, float radius, const Object& thrower) {
    // A null template spawns nothing, so callers need no check of their own.
    if (pickup) Pool::Spawn(pickup, around + Random::InDisc() * radius, thrower.Angle());
}

void BonusThrow::TrowBonus() const {
    if (m_bonus && Random::Percent() <= m_chances) Scatter(m_bonus, Owner().Position(), m_radius_throw, Owner());
}

void BonusThrow::Describe(Fields& fields) {
    fields("m_bonus", m_bonus);
    fields("m_chances", m_chances);
    fields("m_radius_throw", m_radius_throw);
}
