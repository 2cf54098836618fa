/*
 * Shows a marker on the chosen enemy. ShowTarget starts a routine that fades, spins and shrinks
 * the sprite, while OnLateFrame keeps the marker on the target; hiding stops the routine and
 * forgets the target.
 */
#include "core/player/target_aim_to_enemy.h"

#include "platform/graphics/sprite.h"
#include "platform/resources/fields.h"
#include "platform/scene/random.h"
#include "platform/scene/tween.h"

namespace {

constexpr float kOpacity = 0.7f;
constexpr float kHalfTurn = 180;

}  // namespace

void TargetAIMtoEnemy::ShowTarget(Object* target) {
    // A repeated call for the same enemy must not restart the closing animation.
    if (target == m_target) return;
    m_target = target;
    // Otherwise an earlier Show would go on changing the same sprite.
    StopRoutines();
    Run(Show());
}

void TargetAIMtoEnemy::FastHide() {
    if (!m_is_hide) Hide();
}

void TargetAIMtoEnemy::Hide() {
    StopRoutines();
    m_sprite->SetEnabled(false);
    m_target = nullptr;
    m_is_hide = true;
}

void TargetAIMtoEnemy::Describe(Fields& fields) {
    fields("m_time_show", m_time_show);
    fields("m_scale_big", m_scale_big);
    fields("m_scale_small", m_scale_small);
}

void TargetAIMtoEnemy::OnCreate() {
    m_sprite = Owner().GetInChildren<Sprite>();
    Hide();
}

// Both the enemy and the player who carries the marker are drawn between their steps.
void TargetAIMtoEnemy::OnLateFrame() {
    // Adding the gap between drawn positions keeps the marker's own drawing offset: at 2.8, drawn
    // at 3, with the enemy drawn at 5, it moves to 4.8.
    if (m_target) Owner().SetPosition(Owner().Position() + m_target->DrawnPosition() - Owner().DrawnPosition());
}

Routine TargetAIMtoEnemy::Show() {
    m_is_hide = false;
    m_sprite->SetEnabled(true);
    const float from = Random::Real(-2 * kHalfTurn, 2 * kHalfTurn);
    // Half a turn either way: from 90 it ends at -90 or 270.
    const float to = from + (Random::Percent() <= 50 ? -kHalfTurn : kHalfTurn);
    for (Tween closing(m_time_show); closing.Advance(); co_await NextFrame{}) {
        m_sprite->SetAlpha(closing.Between(0.0f, kOpacity));
        m_sprite->Owner().SetAngle(closing.Between(from, to));
        m_sprite->Owner().SetLocalScale(closing.Between(m_scale_big, m_scale_small));
    }
}
