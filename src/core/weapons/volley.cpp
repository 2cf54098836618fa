/*
 * Fires single shots, rings and fans that all carry one shared packet, and paces them with
 * Cadence. The firing methods play the sound once themselves; after LaunchFan the caller does it.
 */
#include "core/weapons/volley.h"

#include "core/stats/damage_box.h"
#include "core/weapons/abstract_bullet.h"
#include "core/weapons/shots.h"
#include "platform/resources/fields.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"

namespace {

constexpr int kRingSize = 18;
// Eighteen projectiles stand 20 degrees apart.
constexpr float kRingStep = 360.0f / kRingSize;
constexpr float kRingTurn = 5;
constexpr float kMostRingOffset = 100;

}  // namespace

Volley::Volley() : m_damage_box(std::make_shared<DamageBox>()) {}

void Volley::Describe(Fields& fields, std::string_view bullet_field) {
    fields("m_damage_box", m_damage_box);
    fields(bullet_field, m_bullet);
    fields("m_sound_shoot", m_sound_shoot);
}

void Volley::FireOne(Vec2 position, float angle) const {
    AbstractBullet::Launch(m_bullet, position, angle, m_damage_box);
    PlaySound();
}

void Volley::FireAtRandom(Vec2 position, float angle) const {
    FireOne(position, angle + static_cast<float>(Random::Int(0, 360)));
}

void Volley::FireRing(Vec2 position, float angle) {
    LaunchFan(position, angle + m_ring_offset + kRingStep, kRingStep, kRingSize);
    PlaySound();
    // The offset runs 0, 5, 10 and so on to 100; the next step, 105, starts again from 0, so the
    // cycle has 21 rings.
    m_ring_offset += kRingTurn;
    if (m_ring_offset > kMostRingOffset) RestartRings();
}

void Volley::LaunchFan(Vec2 position, float first_angle, float step, int count,
                       const Callback<Object&>& launched) const {
    for (int i = 0; i < count; ++i) {
        Object* shot =
            AbstractBullet::Launch(m_bullet, position, first_angle + step * static_cast<float>(i), m_damage_box);
        // A launch that yields nothing is skipped, and the others keep their angles.
        if (shot && launched) launched(*shot);
    }
}

void Volley::PlaySound() const { shots::PlaySound(m_sound_shoot); }

bool Cadence::IsDue() {
    const bool due = m_cooldown <= 0;
    // The call that runs the wait down still answers no. With an interval of 1 and frames of 0.25
    // seconds, calls 1, 6 and 11 are due.
    m_cooldown = due ? m_interval : m_cooldown - Time::Delta();
    return due;
}
