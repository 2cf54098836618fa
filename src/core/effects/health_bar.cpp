/*
 * Polls a Damageable among its parents each frame and shows the bar only while health is below the
 * maximum.
 */
#include "core/effects/health_bar.h"

#include "core/effects/damageable.h"
#include "platform/graphics/fill_bar.h"
#include "platform/scene/object.h"

void HealthBar::OnCreate() {
    m_bar = Owner().Get<FillBar>();
    damageable = Owner().GetInParents<Damageable>();
}

void HealthBar::OnFrame() {
    if (!m_bar || !damageable) return;
    const int health = damageable->CurrentHealth();
    // Also guards the division below: health does not drop under 0, so a maximum of 0 never counts
    // as hurt. Health 30 of 40 fills 0.75.
    const bool hurt = health < damageable->MaxHealth;
    m_bar->SetEnabled(hurt);
    if (hurt) m_bar->SetFill(static_cast<float>(health) / static_cast<float>(damageable->MaxHealth));
}
