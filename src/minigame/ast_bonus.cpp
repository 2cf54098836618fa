/*
 * Drives the pickup at a constant velocity and ends it in one of two ways: the ship touches it, or
 * no camera sees it any more. Trigger and solid contacts both lead to Touch.
 */
#include "minigame/ast_bonus.h"

#include "minigame/ast_player_controller.h"
#include "platform/graphics/camera.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

namespace {

/// How far beyond the edge of a view a bonus may drift and still count as on the screen: it is drawn that big.
constexpr float kViewMargin = 1;

}  // namespace

void AstBonus::Describe(Fields& fields) {
    fields("m_type", m_type);
    fields("m_speed", m_speed);
    fields("m_direction", m_direction);
}

void AstBonus::OnStart() { m_rb2d = Owner().Get<Body>(); }

void AstBonus::OnStep() {
    // Set anew each step, so a push from another body does not last.
    if (m_rb2d) m_rb2d->SetVelocity(m_direction * m_speed);
    if (!IsInView()) Pool::Despawn(Owner());
}

bool AstBonus::IsInView() const {
    const Vec2 position = Owner().Position();
    for (const Camera* camera : Camera::All()) {
        const Pose view = camera->View();
        const Vec2 offset = glm::abs(view.ToLocal(position)) * view.m_scale;
        // The view's scale is half its size: with a half width of 8, an offset of 8.9 still counts
        // and 9.1 does not.
        if (offset.x <= view.m_scale.x + kViewMargin && offset.y <= view.m_scale.y + kViewMargin) return true;
    }
    // With no camera at all the bonus counts as out of view and despawns.
    return false;
}

void AstBonus::OnTriggerEnter(Collider& other) { Touch(other.Owner()); }

void AstBonus::OnCollisionEnter(const Collision& collision) { Touch(collision.m_other.Owner()); }

void AstBonus::Touch(Object& other) {
    AstPlayerController* ship = other.Get<AstPlayerController>();
    if (!ship || !other.HasTag("Player")) return;
    ship->SetBullet(m_type == Type::BONUS_2 ? AstGun::CurrBullet::BULLET_3 : AstGun::CurrBullet::BULLET_2);
    Pool::Despawn(Owner());
}
