/*
 * Every frame turns the companion, picks his animation from the agent's motion and, once
 * MoveToPlayer has changed the state, steers him to m_target_player. A separate routine chooses
 * and drops that player, so the frame code only reads the handle. NextLevel scatters the bonus
 * around him in either state.
 */
#include "level/companions/ai_nps_move_to_player.h"

#include "core/events.h"
#include "core/player/player_stat.h"
#include "level/companions/simple_solder_shooter.h"
#include "level/enemies/gait.h"
#include "level/pickups/bonus_throw.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/resources/fields.h"
#include "platform/scene/random.h"

namespace {

constexpr float kTimeBetweenChecks = 1;
constexpr int kHighestDrawForPlayerTwo = 50;

bool IsAlive(const PlayerStat* player) { return player && !player->IsDead(); }

PlayerStat* ChoosePlayer() {
    PlayerStat* one = PlayerStat::m_player_stat_one;
    PlayerStat* two = PlayerStat::m_player_stat_two;
    // Alone, the first player is returned without a check, so he may be dead or null. With two,
    // the result is a living player or null.
    if (!Constants::IS_TWO_PLAYER) return one;
    if (!IsAlive(one)) return IsAlive(two) ? two : nullptr;
    // When both live, a draw above 50 picks the first player and any other draw the second.
    return !IsAlive(two) || Random::Percent() > kHighestDrawForPlayerTwo ? one : two;
}

}  // namespace

void AINPSMoveToPlayer::Describe(Fields& fields) {
    fields.Sibling(m_animator);
    fields.Sibling(m_nav_mesh_agent);
    fields.Sibling(m_simple_solder_shooter);
    fields("m_bonus", m_bonus);
    fields("m_radius_throw", m_radius_throw);
    fields("m_eye_direction", m_eye_direction);
    fields("m_state", m_state);
    fields("m_distance_stop", m_distance_stop);
    fields("m_speed_run", m_speed_run);
}

void AINPSMoveToPlayer::OnEnable() {
    m_nav_mesh_agent->SetSpeed(m_speed_run);
    m_animator->Play("Idle");
    m_nav_mesh_agent->Resume();
    WhileEnabled(events::NextLevel.Listen([this] { Scatter(m_bonus, Owner().Position(), m_radius_throw, Owner()); }));
    Run(KeepCheckingPlayer());
}

void AINPSMoveToPlayer::OnFrame() {
    Look();
    m_animator->Play(IsWalking(*m_nav_mesh_agent) ? "Run" : "Idle");
    if (m_state == State::MOVE_TO_PLAYER && m_target_player) Follow();
}

Routine AINPSMoveToPlayer::KeepCheckingPlayer() {
    while (true) {
        // The wait comes first, so a companion without a target stays without one for a second
        // after he is enabled.
        co_await Seconds{kTimeBetweenChecks};
        if (!m_target_player) {
            m_target_player = ChoosePlayer();
        } else if (m_target_player->IsDead()) {
            // The next choice is left to the following pass, a second later.
            m_target_player = nullptr;
        }
    }
}

void AINPSMoveToPlayer::Look() {
    // An enemy outranks the walking direction, so he can back away from it while still facing it.
    // With neither enemy nor heading he keeps his last side.
    if (const Object* enemy = m_simple_solder_shooter->EnemyTarget()) {
        m_eye_direction = enemy->Position().x > Owner().Position().x ? EyeDir::RIGHT : EyeDir::LEFT;
    } else {
        m_eye_direction = HeadingOf(*m_nav_mesh_agent).value_or(m_eye_direction);
    }
    Face(Owner(), m_eye_direction);
}

void AINPSMoveToPlayer::Follow() {
    // He keeps asking the way even while there is none, or a door shut between them would part them for good.
    const Vec2 player = m_target_player->Owner().Position();
    if (Distance(Owner().Position(), player) <= m_distance_stop) {
        m_nav_mesh_agent->Stop();
    } else {
        m_nav_mesh_agent->SetDestination(player);
        m_nav_mesh_agent->Resume();
    }
}
