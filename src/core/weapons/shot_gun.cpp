/*
 * Launches several pellets for a single LaunchShot, each with its own random spread.
 */
#include "core/weapons/shot_gun.h"

#include "platform/resources/fields.h"

namespace {

constexpr int kMostPellets = 20;

}  // namespace

void ShotGun::Describe(Fields& fields) {
    Firearm::Describe(fields);
    fields("m_count_bullet", m_count_bullet);
}

void ShotGun::OnCreate() {
    Firearm::OnCreate();
    // An excessive count is not cut to the limit: 20 stays, but 21 becomes 1. Zero stays and
    // launches nothing.
    if (m_count_bullet < 0 || m_count_bullet > kMostPellets) m_count_bullet = 1;
}

void ShotGun::LaunchShot(const SharedDamage& damage) {
    for (int pellet = 0; pellet < m_count_bullet; ++pellet) Launch(damage, RandomSpread());
}
