/*
 * Moves a saw from way point to way point with two states: m_state_move says whether it travels,
 * and m_state_move_way_points which decision is due. It first seeks the nearest point and travels
 * there. Arrive then picks the next target, and in the following frame ActOnWayPoint does what the
 * reached point asks, usually ending in Go, which sets the saw moving again. Halt puts both states
 * at rest, after which OnFrame does nothing more.
 */
#include "level/hazards/saw_move.h"

#include "platform/physics/physics.h"
#include "platform/resources/fields.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"

namespace {

/// The per-cent draw at or above which a saw crosses a bridge, and below which a random point sends it back.
constexpr int kEvenChance = 50;

}  // namespace

void SawMove::Describe(Fields& fields) {
    fields("m_state_directions", m_state_directions);
    fields("m_radius_find_way_points", m_radius_find_way_points);
    fields("m_distance_stop", m_distance_stop);
    fields("m_speed", m_speed);
}

void SawMove::OnFrame() {
    switch (m_state_move_way_points) {
        case StateMoveWaypoints::FIND_WAY_POINTS: FindWayPoints(); break;
        case StateMoveWaypoints::NEXT_WAYPOINT: ActOnWayPoint(); break;
        case StateMoveWaypoints::WAIT: break;
    }
    if (m_state_move == StateMove::MOTION) Move();
}

void SawMove::FindWayPoints() {
    const Vec2 here = Owner().Position();
    WayPoint* nearest = nullptr;
    float nearest_distance = 0;
    const LayerMask layer = MaskOf(Layers::NumberOf("WayPoint"));
    for (const Collider* collider : Physics::OverlapCircle(here, m_radius_find_way_points, layer)) {
        WayPoint* point = collider->Owner().Get<WayPoint>();
        if (!point) continue;
        const float distance = Distance(here, point->Owner().Position());
        // On equal distances the point found first is kept.
        if (nearest && distance >= nearest_distance) continue;
        nearest = point;
        nearest_distance = distance;
    }
    if (!nearest) {
        // The search is not repeated: a saw with no way point in reach at its first frame stays
        // put.
        Halt();
        return;
    }
    m_curr_waypoint = nearest;
    m_next_waypoint = nearest;
    m_state_move = StateMove::MOTION;
    m_state_move_way_points = StateMoveWaypoints::WAIT;
}

void SawMove::ActOnWayPoint() {
    const WayPoint* reached = m_curr_waypoint;
    if (!reached) {
        Halt();
        return;
    }
    switch (reached->m_state_way_point) {
        // Uses the target that ChooseNext already picked on arrival.
        case WayPoint::StateWayPoint::MOVE_NEXT: Go(); break;
        case WayPoint::StateWayPoint::MOVE_BACK:
            // Arrive chose in the old direction, so the choice is made again after the flip. At a
            // forward end, Arrive has already turned the saw back; this flip makes it forward, and
            // ChooseNext, finding no m_next, turns it back once more, so it still leaves by
            // m_prev.
            m_state_directions = m_state_directions == StateDirection::MOVE_FORWARD ? StateDirection::MOVE_BACK
                                                                                    : StateDirection::MOVE_FORWARD;
            ChooseNext();
            Go();
            break;
        case WayPoint::StateWayPoint::WAIT_AND_MOVE_NEXT:
            // Without this, OnFrame would act on the same point again in the next frame and start
            // another wait.
            m_state_move_way_points = StateMoveWaypoints::WAIT;
            Run(WaitAndGo(reached->m_wait_second_1));
            break;
        case WayPoint::StateWayPoint::RANDOM_MOVE_NEXT:
            m_state_directions =
                Random::Percent() < kEvenChance ? StateDirection::MOVE_BACK : StateDirection::MOVE_FORWARD;
            ChooseNext();
            Go();
            break;
        case WayPoint::StateWayPoint::END_ROAD:
            // Arrive has already set the motion to IDLE, so the saw now rests here.
            m_state_move_way_points = StateMoveWaypoints::WAIT;
            StopRoutines();
            break;
    }
}

void SawMove::Move() {
    const WayPoint* target = m_curr_waypoint;
    if (!target) {
        Halt();
        return;
    }
    const Vec2 here = Owner().Position();
    const Vec2 there = target->Owner().Position();
    const float step = m_speed * Time::Delta();
    const float distance = Distance(here, there);
    // At speed 2 a frame of 0.1 seconds gives a step of 0.2: from 1 away the saw covers a fifth of
    // the gap, and from 0.2 or less it lands on the point. A distance of zero takes that branch
    // too, which avoids dividing by it.
    Owner().SetPosition(distance <= step ? there : here + (there - here) * (step / distance));
    // The test is strict, so m_distance_stop must be above zero or the saw never arrives. The saw
    // is not snapped to the point; the next leg starts from where it is.
    if (Distance(Owner().Position(), there) < m_distance_stop) Arrive();
}

void SawMove::Arrive() {
    m_state_move = StateMove::IDLE;
    const WayPoint* reached = m_curr_waypoint;
    // Crossing a bridge skips the reached point's own instruction and keeps the direction; the saw
    // simply travels on to the bridge's point.
    if (reached->m_bridge && Random::Percent() >= kEvenChance) {
        m_curr_waypoint = reached->m_bridge;
        m_next_waypoint = reached->m_bridge;
        m_state_move = StateMove::MOTION;
        m_state_move_way_points = StateMoveWaypoints::WAIT;
        return;
    }
    ChooseNext();
}

void SawMove::ChooseNext() {
    const WayPoint* reached = m_curr_waypoint;
    if (!reached || (!reached->m_next && !reached->m_prev)) {
        Halt();
        return;
    }
    if (m_state_directions == StateDirection::MOVE_FORWARD) {
        // On a path A, B, C, a saw going forward picks B at C and turns back; going back, it picks
        // B at A and turns forward.
        m_next_waypoint = reached->m_next ? reached->m_next : reached->m_prev;
        if (!reached->m_next) m_state_directions = StateDirection::MOVE_BACK;
    } else {
        m_next_waypoint = reached->m_prev ? reached->m_prev : reached->m_next;
        if (!reached->m_prev) m_state_directions = StateDirection::MOVE_FORWARD;
    }
    // Leaves the reached point to ActOnWayPoint in the next frame. When ActOnWayPoint itself made
    // the call, Go replaces this state at once.
    m_state_move_way_points = StateMoveWaypoints::NEXT_WAYPOINT;
}

void SawMove::Go() {
    m_state_move = StateMove::MOTION;
    m_curr_waypoint = m_next_waypoint;
    m_state_move_way_points = StateMoveWaypoints::WAIT;
}

void SawMove::Halt() {
    m_state_move = StateMove::IDLE;
    m_state_move_way_points = StateMoveWaypoints::WAIT;
}

Routine SawMove::WaitAndGo(float seconds) {
    co_await Seconds{seconds};
    Go();
}
