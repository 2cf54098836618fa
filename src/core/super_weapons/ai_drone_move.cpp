/*
 * Steers a drone frame by frame: it first turns the drone, then sends its navigation agent after
 * the target point. The prey comes from the SimpleDroneShooter on the same object, and the point
 * from whoever calls SetTargetPlayer; without a point the drone only turns.
 */
#include "core/super_weapons/ai_drone_move.h"

#include "core/super_weapons/simple_drone_shooter.h"
#include "platform/navigation/nav_agent.h"
#include "platform/resources/fields.h"

namespace {

// At or below this speed the drone keeps its facing, so that tiny drifts do not flip it back and
// forth.
constexpr float kLeastTurningSpeed = 0.05f;

}  // namespace

void AIDroneMove::Describe(Fields& fields) {
    fields("m_distance_stop", m_distance_stop);
    fields("m_speed_run", m_speed_run);
}

void AIDroneMove::OnCreate() {
    m_nav_mesh_agent = Owner().Get<NavAgent>();
    m_simple_drone_shooter = Owner().Get<SimpleDroneShooter>();
}

void AIDroneMove::OnEnable() {
    m_nav_mesh_agent->SetSpeed(m_speed_run);
    // Follow may have left the agent stopped when the object was last in use.
    m_nav_mesh_agent->Resume();
    MoveToPlayer();
}

void AIDroneMove::OnFrame() {
    Look();
    if (m_state == State::MOVE_TO_PLAYER && m_target_player) Follow(m_target_player->Position());
}

void AIDroneMove::Look() {
    const Vec2 velocity = m_nav_mesh_agent->Velocity();
    if (const Object* prey = m_simple_drone_shooter->EnemyTarget()) {
        Face(prey->Position().x > Owner().Position().x ? EyeDir::RIGHT : EyeDir::LEFT);
    } else if (Length(velocity) > kLeastTurningSpeed) {
        Face(velocity.x < 0 ? EyeDir::LEFT : EyeDir::RIGHT);
    }
}

// Mirrors by the sign of the horizontal scale, which overwrites any other scale the object had.
void AIDroneMove::Face(EyeDir direction) { Owner().SetLocalScale({direction == EyeDir::LEFT ? -1 : 1, 1}); }

void AIDroneMove::Follow(Vec2 point) {
    // A path that does not reach the point is requested again each frame, whatever the distance.
    if (m_nav_mesh_agent->IsPathPartial()) {
        m_nav_mesh_agent->SetDestination(point);
    } else if (Distance(Owner().Position(), point) <= m_distance_stop) {
        m_nav_mesh_agent->Stop();
    } else {
        m_nav_mesh_agent->SetDestination(point);
        // Undoes an earlier Stop. With a stopping distance of 1, the drone halts at 0.8 from the
        // point and sets off again at 1.5.
        m_nav_mesh_agent->Resume();
    }
}
