/*
 * Runs the scarab as a state machine: a pending state starts one routine, and each attack ends by
 * asking for a walk. The walk then takes the next step from a fixed round of six, so walks and
 * attacks alternate. Melee is handed to a separate component that is switched on for the chase and
 * off again, after which the walk takes the agent back. The animation's cues start the particles
 * and call the zombies, while the routines time the clips.
 */
#include "level/bosses/mini_boss_ai_scarab.h"

#include "core/events.h"
#include "core/player/player_stat.h"
#include "core/services/sounds.h"
#include "level/enemies/abstract_enemy_stat.h"
#include "level/enemies/ai_attack_player.h"
#include "level/enemies/gait.h"
#include "platform/animation/animator.h"
#include "platform/animation/particle_emitter.h"
#include "platform/navigation/nav_agent.h"
#include "platform/resources/fields.h"
#include "platform/scene/cues.h"
#include "platform/scene/random.h"
#include "platform/scene/tween.h"

namespace {

constexpr float kShortestWalk = 3, kLongestWalk = 5;
constexpr float kShortestAttack = 15, kLongestAttack = 20;
constexpr float kSettle = 0.2f;
constexpr float kWindUp = 1;
/// How long the wing cases take to open before the first shot.
constexpr float kOpening = 2.5f;
constexpr float kAfterShooting = 2;
constexpr float kRingInterval = 1.5f;
constexpr float kSprayInterval = 0.05f;
constexpr float kCalling = 3;
/// It gives up on a post that it has not reached by then.
constexpr float kLongestWayToPost = 100;
/// With two players on the device, the second is chased on a draw of this or more.
constexpr int kSecondPlayerOdds = 51;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakePower = 1;
constexpr float kLowestPitch = 0.5f;

}  // namespace

void MiniBossAiScarab::ActivateBoss() {
    // The frame update picks this up; the walk it starts chooses the first attack when it ends.
    m_curr_state = BossState::RANDOM_MOVE;
    m_next_state = BossState::RANDOM_MOVE;
}

void MiniBossAiScarab::OnDestroyEnemy() {
    // Makes death run once. The flag must also be set before melee is switched off, since a living
    // boss would get its agent going again there.
    if (std::exchange(m_is_dead, true)) return;
    StopRoutines();
    SetMelee(false);
    StopParticles();
    m_nav_mesh_agent->Stop();
    m_animator->Play("Dead");
    // Sent at once, without waiting for the death clip.
    events::BossIsDead.Broadcast();
}

void MiniBossAiScarab::OnFindPlayer() {
    // While melee is off the event is ignored, so it cannot cut short a walk or a shooting attack.
    if (!m_attack_player->IsEnabled()) return;
    // Ends the chase before its time. The stopped routine never reaches its own clean-up, so melee
    // is switched off here and the walk asked for.
    StopRoutines();
    SetMelee(false);
    m_curr_state = BossState::RANDOM_MOVE;
}

void MiniBossAiScarab::OnParticle() const {
    m_particle_sparks->Play();
    m_particle_circle->Play();
}

void MiniBossAiScarab::CallEnemy() const {
    // The same event as the big boss's roar, so the zombie spawners answer it and choose their
    // tier by this health.
    events::Boss1Roar.Broadcast(HealthPercent());
    events::Shake.Broadcast(kShakeSeconds, kShakePower);
    sounds::Overlap(m_sound_big_kick, kLowestPitch);
}

void MiniBossAiScarab::Describe(Fields& fields) {
    fields.Sibling(m_animator);
    fields.Sibling(m_enemy_stat);
    fields.Sibling(m_nav_mesh_agent);
    fields.Sibling(m_attack_player);
    m_walk.Describe(fields);
    m_volley.Describe(fields);
    fields("m_sound_big_kick", m_sound_big_kick);
    fields("m_list_point_move", m_list_point_move);
}

void MiniBossAiScarab::ListCues(Cues& cues) {
    cues("OnParticle", [this] { OnParticle(); });
    cues("CallEnemy", [this] { CallEnemy(); });
}

void MiniBossAiScarab::OnCreate() {
    m_particle_sparks = &Owner().Require<ParticleEmitter>("Attak2/Sparks");
    m_particle_circle = &Owner().Require<ParticleEmitter>("Attak2/Circle");
    m_walk.Begin(*m_nav_mesh_agent);
}

void MiniBossAiScarab::OnEnable() {
    WhileEnabled(m_enemy_stat->OnDestroyEnemy.Listen([this] { OnDestroyEnemy(); }));
    WhileEnabled(m_attack_player->OnFindPlayer.Listen([this] { OnFindPlayer(); }));
    m_is_dead = false;
    // Melee stays off until a kick step has chosen its target.
    m_attack_player->SetEnabled(false);
    // An attack cut off by death leaves this set, which would hold back the walk and idle clips in
    // the next life.
    m_is_disable_animation_run = false;
}

void MiniBossAiScarab::OnFrame() {
    if (m_is_dead) return;
    UpdateMove();
    UpdateAnimation();
    UpdateLook();
    UpdateStateAttak();
}

void MiniBossAiScarab::UpdateAnimation() const {
    // A chase and the timed attack clips have the animator to themselves; Walk or Idle would
    // otherwise replace their clip on the next frame.
    if (m_attack_player->IsEnabled() || m_is_disable_animation_run) return;
    m_animator->Play(IsWalking(*m_nav_mesh_agent) ? "Walk" : "Idle");
}

void MiniBossAiScarab::UpdateLook() {
    if (const auto side = m_walk.Face()) m_eye_direction = *side;
}

void MiniBossAiScarab::UpdateStateAttak() {
    Routine (MiniBossAiScarab::*routine)() = nullptr;
    switch (m_curr_state) {
        case BossState::RANDOM_MOVE: routine = &MiniBossAiScarab::RandomMove; break;
        case BossState::RANDOM_MOVE_TO_LIST_POINT: routine = &MiniBossAiScarab::MoveList; break;
        case BossState::KICK_PLAYER: routine = &MiniBossAiScarab::KickPlayer; break;
        case BossState::SHOOT_CIRCLE: routine = &MiniBossAiScarab::ShootCircle; break;
        case BossState::SHOOT_RANDOM: routine = &MiniBossAiScarab::ShootRandom; break;
        case BossState::CALL_ENEMY: routine = &MiniBossAiScarab::CallEnemys; break;
        case BossState::IDLE:
        case BossState::BEGIN: return;
    }
    StopRoutines();
    // Marks the state as taken. The routine sets a real state again at its end, and until then
    // later frames return early above.
    m_curr_state = BossState::IDLE;
    Run((this->*routine)());
}

// Each call moves the round on by one, so it belongs once at the end of a walk and is no mere
// query.
MiniBossAiScarab::BossState MiniBossAiScarab::NextStep() {
    constexpr std::array kRound{BossState::KICK_PLAYER,
                                BossState::SHOOT_CIRCLE,
                                BossState::KICK_PLAYER,
                                BossState::SHOOT_RANDOM,
                                BossState::RANDOM_MOVE_TO_LIST_POINT,
                                BossState::CALL_ENEMY};
    BossState step = kRound[static_cast<std::size_t>(m_number_state)];
    // Without posts the step becomes another kick, but the round still advances as usual.
    if (step == BossState::RANDOM_MOVE_TO_LIST_POINT && m_list_point_move.empty()) step = BossState::KICK_PLAYER;
    // Wraps from 5 to 0, which keeps the index inside the round.
    m_number_state = (m_number_state + 1) % static_cast<int>(kRound.size());
    return step;
}

void MiniBossAiScarab::SetMelee(bool on) {
    // The target is dropped on the way out, and a chase has to set a new one before switching
    // melee on.
    if (!on) m_attack_player->SetTargetPlayer(nullptr);
    m_attack_player->SetEnabled(on);
    // The chase may have changed the agent's speed or stopped it, so the walk restores both. A
    // dead boss must stay where it is.
    if (!on && !m_is_dead) m_walk.TakeOver();
}

void MiniBossAiScarab::StopParticles() const {
    m_particle_sparks->Stop();
    m_particle_circle->Stop();
}

float MiniBossAiScarab::HealthPercent() const {
    return m_enemy_stat->m_health.CurrValue() * 100 / m_enemy_stat->m_health.BaseValue();
}

// Shots leave from the sparks emitter, so moving that child moves the muzzle too.
Vec2 MiniBossAiScarab::Muzzle() const { return m_particle_sparks->Owner().Position(); }

Routine MiniBossAiScarab::RandomMove() {
    const float seconds = Random::Real(kShortestWalk, kLongestWalk);
    // Drops a walk left over from an earlier state; it would count as under way and delay the
    // first new point.
    m_walk.Forget();
    co_await Seconds{kSettle};
    for (Tween time(seconds); time.Advance(); co_await NextFrame{}) {
        if (!m_walk.IsUnderWay()) MoveToRandomPoint();
    }
    m_next_state = NextStep();
    m_curr_state = m_next_state;
}

Routine MiniBossAiScarab::KickPlayer() {
    const float seconds = Random::Real(kShortestAttack, kLongestAttack);
    // With one player no draw is made and the first is chased. With two, a draw of 50 means the
    // first and 51 the second.
    const bool is_second = Constants::IS_TWO_PLAYER && Random::Percent() >= kSecondPlayerOdds;
    m_attack_player->SetTargetPlayer(is_second ? PlayerStat::m_player_stat_two : PlayerStat::m_player_stat_one);
    SetMelee(true);
    co_await Seconds{kWindUp};
    // Melee works by itself meanwhile. Together with the wind-up a chase lasts 16 to 21 seconds,
    // unless finding the player ends it sooner.
    for (Tween time(seconds); time.Advance();) co_await NextFrame{};
    SetMelee(false);
    m_curr_state = BossState::RANDOM_MOVE;
}

// The state table takes routines without arguments, so the two shooting states are thin wrappers
// round one routine.
Routine MiniBossAiScarab::ShootCircle() { return Shoot(true); }

Routine MiniBossAiScarab::ShootRandom() { return Shoot(false); }

Routine MiniBossAiScarab::Shoot(bool is_ring) {
    const float seconds = Random::Real(kShortestAttack, kLongestAttack);
    co_await Seconds{kWindUp};
    // Must be set before the clip starts and cleared after the shooting, or the frame update would
    // play Idle over it.
    m_is_disable_animation_run = true;
    m_animator->Play("BeginAttak_2");
    co_await Seconds{kOpening};
    Cadence cadence(is_ring ? kRingInterval : kSprayInterval);
    for (Tween time(seconds); time.Advance(); co_await NextFrame{}) {
        // Skipping a shot still runs the loop's step, so the timer advances and the routine waits
        // for the next frame.
        if (!cadence.IsDue()) continue;
        if (is_ring) {
            m_volley.FireRing(Muzzle(), Owner().Angle());
        } else {
            m_volley.FireAtRandom(Muzzle(), Owner().Angle());
        }
    }
    // The particles are started by a cue of the animation, but nothing in the clip's handlers
    // stops them, so the routine does.
    StopParticles();
    m_is_disable_animation_run = false;
    co_await Seconds{kAfterShooting};
    m_curr_state = BossState::RANDOM_MOVE;
}

Routine MiniBossAiScarab::MoveList() {
    // Guards the random pick against an empty list, even though the round already replaces this
    // step in that case.
    if (!m_list_point_move.empty()) {
        const Object* post = Random::Pick(m_list_point_move).Get();
        co_await Seconds{kWindUp};
        if (post) m_walk.GoTo(post->Position());
        // Ends on arrival or after 100 seconds, so an unreachable post cannot hold up the round
        // for good.
        for (Tween time(kLongestWayToPost); time.Advance() && m_walk.IsUnderWay();) co_await NextFrame{};
    }
    m_curr_state = BossState::RANDOM_MOVE;
}

Routine MiniBossAiScarab::CallEnemys() {
    co_await Seconds{kWindUp};
    m_is_disable_animation_run = true;
    // The zombies are called by a cue during this clip; the routine merely gives it 3 seconds to
    // play.
    m_animator->Play("CallEnemys");
    co_await Seconds{kCalling};
    m_is_disable_animation_run = false;
    m_curr_state = BossState::RANDOM_MOVE;
}
