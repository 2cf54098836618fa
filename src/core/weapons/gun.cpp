/*
 * Makes a pull of the trigger either one shot or a timed burst, and can step through a list of
 * shot sounds.
 */
#include "core/weapons/gun.h"

#include "core/services/sounds.h"
#include "platform/resources/fields.h"

namespace {

constexpr float kLowestListedPitch = 0.9f;

}  // namespace

void Gun::Describe(Fields& fields) {
    Firearm::Describe(fields);
    fields("m_is_more_sounds", m_is_more_sounds);
    fields("m_list_sound_shoot", m_list_sound_shoot);
    fields("m_is_burst_mode", m_is_burst_mode);
    fields("m_burst_count", m_burst_count);
    fields("m_burst_shooting_rate", m_burst_shooting_rate);
}

void Gun::OnEnable() {
    Firearm::OnEnable();
    m_index_sound = 0;
}

void Gun::PullTrigger(const SharedDamage& damage) {
    if (m_is_burst_mode) {
        // A new pull cuts off a burst still under way.
        StopRoutines();
        Run(Burst(damage));
    } else {
        MakeShoot(damage);
    }
}

// The packet is taken by value because the routine outlives the call that started it.
Routine Gun::Burst(SharedDamage damage) {
    for (int shot = 0; shot < m_burst_count; ++shot) {
        MakeShoot(damage);
        co_await Seconds{m_burst_shooting_rate};
    }
}

void Gun::PlayShotSound() {
    if (m_is_more_sounds && !m_list_sound_shoot.empty()) {
        sounds::Restart(m_list_sound_shoot[m_index_sound], kLowestListedPitch);
        // Wraps round: three clips play as 0, 1, 2, 0.
        m_index_sound = (m_index_sound + 1) % m_list_sound_shoot.size();
    } else {
        Firearm::PlayShotSound();
    }
}
