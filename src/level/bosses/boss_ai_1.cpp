/*
 * Runs the boss as a state machine driven from the frame update. A pending state starts one
 * routine, and the routine's last act is to name the next state. The full round is walk, arms,
 * circle eye, walk, sweeping arms, random eye, arms, spiral eye, sweeping arms, sector eye, and
 * walk again. A roar can slip in before any of these and then hands back the state it displaced.
 * Damage moves the boss to its second phase, and death stops routines, guns and eye.
 */
#include "level/bosses/boss_ai_1.h"

#include "core/events.h"
#include "core/services/sounds.h"
#include "level/bosses/event_roar_boss_1.h"
#include "level/bosses/eye_gun_boss_1.h"
#include "level/bosses/simple_gun_boss.h"
#include "level/enemies/abstract_enemy_stat.h"
#include "level/enemies/gait.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"
#include "platform/scene/random.h"
#include "platform/scene/tween.h"

namespace {

/// Below this share of its health the boss is in its second phase, and roars.
constexpr float kSecondPhase = 0.75f;
constexpr float kRoarCooldown = 40;
/// After the first, a roar is likelier than not: a draw of this or more.
constexpr int kRoarOdds = 51;
constexpr float kLowestRoarPitch = 0.9f;

constexpr float kShortestWander = 3, kLongestWander = 5;
constexpr float kShortestAttack = 7, kLongestAttack = 12;
constexpr float kShortestSectors = 10, kLongestSectors = 16;
constexpr float kSettle = 0.2f;

}  // namespace

void BossAI_1::ActivateBoss() { SetState(BossState::RANDOM_MOVE, BossState::SHOOT_FOUR_ARM); }

// Starts nothing by itself: the next frame update finds the pending state and runs its routine.
void BossAI_1::SetState(BossState state, BossState next_state) {
    m_curr_state = state;
    m_next_state = next_state;
}

void BossAI_1::OnDamage(Object*) {
    // The limit is inclusive: with a full health of 1000, a hit that leaves 750 already begins the
    // second phase.
    if (m_enemy_stat->m_health.CurrValue() <= m_enemy_stat->m_health.BaseValue() * kSecondPhase)
        m_phase = Phase::SECOND;
}

void BossAI_1::OnDestroyEnemy() {
    // The exchange sets the flag and tests its old value at once, so a repeated death event does
    // nothing.
    if (std::exchange(m_is_dead, true)) return;
    StopRoutines();
    // The guns and the eye go on firing by themselves once started, so ending the routines alone
    // would not silence them.
    ForEachGun([](SimpleGunBoss& gun) { gun.StopGun(); });
    StopEye();
    if (m_bc2d) m_bc2d->SetEnabled(false);
    m_nav_mesh_agent->Stop();
    m_animator_body->Play("Dead");
    m_animator_tentacles->Play("Dead");
    PlayRoarSound();
}

void BossAI_1::Roar() {
    PlayRoarSound();
    // The zombie spawners listen to this and size their wave by the percentage.
    events::Boss1Roar.Broadcast(HealthPercent());
}

void BossAI_1::EndRoar() {
    // Set again here because the cooldown also runs down during the roar, so the 40 seconds count
    // from its end. It also keeps the restored state from being displaced by another roar at once.
    m_colldown_roar = kRoarCooldown;
    m_curr_state = m_buff_state;
}

void BossAI_1::Describe(Fields& fields) {
    fields.Sibling(m_enemy_stat);
    fields.Sibling(m_nav_mesh_agent);
    m_walk.Describe(fields);
    fields("m_radius_centre_point", m_radius_centre_point);
    fields("m_sound_roar", m_sound_roar);
    fields("m_gun_1", m_guns[0]);
    fields("m_gun_2", m_guns[1]);
    fields("m_gun_3", m_guns[2]);
    fields("m_gun_4", m_guns[3]);
    fields("m_gun_eye", m_gun_eye);
}

void BossAI_1::OnCreate() {
    m_animator_body = &Owner().Require<Animator>("BodyAnimation");
    m_animator_tentacles = &Owner().Require<Animator>("Tentacles");
    // Sits on the same object as the body's animator, whose animation gives the cues that start
    // and end the roar.
    m_event_roar_boss_1 = &Owner().Require<EventRoarBoss1>("BodyAnimation");
    m_bc2d = Owner().Get<BoxCollider>();
    m_walk.Begin(*m_nav_mesh_agent);
    // The place where the boss is created becomes the middle of the disc it returns to for its eye
    // attacks.
    m_centre_point = Owner().Position();
}

void BossAI_1::OnEnable() {
    m_is_dead = false;
    WhileEnabled(m_enemy_stat->OnDamage.Listen([this](Object* from_object) { OnDamage(from_object); }));
    WhileEnabled(m_enemy_stat->OnDestroyEnemy.Listen([this] { OnDestroyEnemy(); }));
    WhileEnabled(m_event_roar_boss_1->OnRoar.Listen([this] { Roar(); }));
    WhileEnabled(m_event_roar_boss_1->OnEndRoar.Listen([this] { EndRoar(); }));
}

void BossAI_1::OnFrame() {
    // Without this the walk and idle clips would replace the death clip on the next frame.
    if (m_is_dead) return;
    UpdateMove();
    UpdateAnimation();
    // Must come before the guns are turned, so that they get the side of this frame.
    UpdateLook();
    UpdateLookGun();
    UpdateStateAttak();
    if (m_colldown_roar > 0) m_colldown_roar -= Time::Delta();
}

float BossAI_1::HealthPercent() const {
    return m_enemy_stat->m_health.CurrValue() * 100 / m_enemy_stat->m_health.BaseValue();
}

void BossAI_1::PlayRoarSound() const { sounds::Overlap(m_sound_roar, kLowestRoarPitch); }

void BossAI_1::UpdateAnimation() const {
    const bool is_second = m_phase == Phase::SECOND;
    // Tested first because the roar clip has to play on until its end cue; a walk or idle clip in
    // its place would leave the boss stuck in ROAR.
    if (m_curr_state == BossState::ROAR) {
        m_animator_body->Play("Roar");
    } else if (IsWalking(*m_nav_mesh_agent)) {
        m_animator_body->Play(is_second ? "WalkV2" : "WalkV1");
    } else {
        m_animator_body->Play(is_second ? "IdleV2" : "IdleV1");
    }
}

void BossAI_1::UpdateLook() {
    // When the boss is too slow to tell a side, the last one stays.
    if (const auto side = m_walk.Face()) m_eye_direction = *side;
}

void BossAI_1::UpdateLookGun() const {
    ForEachGun([this](SimpleGunBoss& gun) { gun.m_eye_direction = m_eye_direction; });
}

void BossAI_1::UpdateStateAttak() {
    // The routine is chosen before the state is overwritten below. States that return here either
    // have a routine running or wait for an outside event.
    Routine (BossAI_1::*routine)() = nullptr;
    switch (m_curr_state) {
        case BossState::RANDOM_MOVE: routine = &BossAI_1::RandomMove; break;
        case BossState::SHOOT_FOUR_ARM: routine = &BossAI_1::ShootFourArm; break;
        case BossState::SHOOT_CIRCLE_EYE: routine = &BossAI_1::ShootCircleEye; break;
        case BossState::SHOOT_FOUR_ARM_ROTATE: routine = &BossAI_1::ShootFourArmRotate; break;
        case BossState::SHOOT_RANDOM_EYE: routine = &BossAI_1::ShootRandomEye; break;
        case BossState::SHOOT_SPIRAL_EYE: routine = &BossAI_1::ShootSpiralEye; break;
        case BossState::SHOOT_SECTOR_EYE: routine = &BossAI_1::ShootSSectorEye; break;
        case BossState::IDLE:
        case BossState::BEGIN:
        case BossState::STAND:
        case BossState::ROAR: return;
    }
    StopRoutines();
    // Has to precede the change to IDLE, because the roar saves the current state to come back to
    // it.
    if (CheckRoar()) return;
    // The circle attack ends in a walk, and the walk reads this value to choose what follows it.
    // Set after the roar check, so a displaced state finds its successor unchanged.
    if (m_curr_state == BossState::SHOOT_CIRCLE_EYE) m_next_state = BossState::SHOOT_FOUR_ARM_ROTATE;
    // IDLE marks the state as taken; otherwise the routine would be stopped and started afresh
    // every frame.
    m_curr_state = BossState::IDLE;
    Run((this->*routine)());
}

bool BossAI_1::CheckRoar() {
    m_buff_state = m_curr_state;
    if (m_phase != Phase::SECOND || m_colldown_roar > 0) return false;
    // The first roar skips the draw. Later ones draw at each change of state once the cooldown is
    // over: 50 declines, 51 roars.
    if (!m_is_first_roar && Random::Percent() < kRoarOdds) return false;
    m_is_first_roar = false;
    m_colldown_roar = kRoarCooldown;
    m_curr_state = BossState::ROAR;
    return true;
}

void BossAI_1::MoveToCentre() { m_walk.GoTo(m_centre_point + m_radius_centre_point * Random::InDisc()); }

void BossAI_1::ForEachGun(auto action) const {
    for (const Handle<SimpleGunBoss>& gun : m_guns) {
        if (gun) action(*gun);
    }
}

void BossAI_1::StartEye(void (EyeGunBoss_1::*pattern)()) const {
    // The member pointer needs the plain pointer behind the handle.
    if (m_gun_eye) (m_gun_eye.Get()->*pattern)();
}

void BossAI_1::StopEye() const {
    if (m_gun_eye) m_gun_eye->StopAttak();
}

Routine BossAI_1::RandomMove() {
    const float seconds = Random::Real(kShortestWander, kLongestWander);
    co_await Seconds{kSettle};
    co_await Wander(seconds);
    // These two are the successors a walk knows. Any other value would leave the state at IDLE and
    // the round would stand still, so a new one needs its own branch.
    if (m_next_state == BossState::SHOOT_FOUR_ARM_ROTATE) {
        SetState(BossState::SHOOT_FOUR_ARM_ROTATE, BossState::SHOOT_RANDOM_EYE);
    } else if (m_next_state == BossState::SHOOT_FOUR_ARM) {
        SetState(BossState::SHOOT_FOUR_ARM, BossState::SHOOT_CIRCLE_EYE);
    }
}

Routine BossAI_1::ShootFourArm() {
    co_await FireArms(false);
    // The successor was chosen by whoever set this state, which lets the arm attack serve twice in
    // the round with different sequels.
    m_curr_state = m_next_state;
}

Routine BossAI_1::ShootFourArmRotate() {
    co_await FireArms(true);
    m_curr_state = m_next_state;
}

Routine BossAI_1::FireArms(bool is_rotating) {
    const float seconds = Random::Real(kShortestAttack, kLongestAttack);
    co_await Seconds{kSettle};
    // The sweeping guns turn in pairs, the upper ones one way and the lower ones the other.
    constexpr std::array kSweepsPositive{false, true, true, false};
    // The index ties each gun to its sweep direction, so the order of the guns matters; an empty
    // place is skipped without shifting the others.
    for (std::size_t i = 0; i < m_guns.size(); ++i) {
        if (!m_guns[i]) continue;
        if (is_rotating) {
            m_guns[i]->StartGunV2(kSweepsPositive[i]);
        } else {
            m_guns[i]->StartGun();
        }
    }
    // The guns fire on their own during the walk, so they must be stopped after it.
    co_await Wander(seconds);
    ForEachGun([](SimpleGunBoss& gun) { gun.StopGun(); });
}

Routine BossAI_1::Wander(float seconds) {
    for (Tween time(seconds); time.Advance(); co_await NextFrame{}) {
        // A draw that finds no reachable point leaves no walk under way, so the next frame tries
        // again.
        if (!m_walk.IsUnderWay()) MoveToRandomPoint();
    }
}

Routine BossAI_1::ShootCircleEye() {
    const float seconds = Random::Real(kShortestAttack, kLongestAttack);
    co_await Seconds{kSettle};
    // Here the boss waits to arrive before it fires; the other eye attacks open fire after a
    // pause, even if it is still walking. The arrival is noticed by the frame update, which goes
    // on while this routine waits.
    MoveToCentre();
    while (m_walk.IsUnderWay()) co_await NextFrame{};
    co_await Seconds{1};
    StartEye(&EyeGunBoss_1::StarAttakV2);
    // The eye repeats its pattern by itself; this loop just measures the 7 to 12 seconds until it
    // is stopped.
    for (Tween time(seconds); time.Advance();) co_await NextFrame{};
    StopEye();
    m_curr_state = BossState::RANDOM_MOVE;
}

Routine BossAI_1::ShootRandomEye() {
    const float seconds = Random::Real(kShortestAttack, kLongestAttack);
    co_await Seconds{1};
    MoveToCentre();
    StartEye(&EyeGunBoss_1::StarAttakV3);
    for (Tween time(seconds); time.Advance();) co_await NextFrame{};
    StopEye();
    co_await Seconds{3};
    SetState(BossState::SHOOT_FOUR_ARM, BossState::SHOOT_SPIRAL_EYE);
}

Routine BossAI_1::ShootSpiralEye() {
    const float seconds = Random::Real(kShortestAttack, kLongestAttack);
    co_await Seconds{1};
    MoveToCentre();
    StartEye(&EyeGunBoss_1::StarAttakV1);
    for (Tween time(seconds); time.Advance();) co_await NextFrame{};
    StopEye();
    co_await Seconds{2};
    SetState(BossState::SHOOT_FOUR_ARM_ROTATE, BossState::SHOOT_SECTOR_EYE);
}

Routine BossAI_1::ShootSSectorEye() {
    const float seconds = Random::Real(kShortestSectors, kLongestSectors);
    co_await Seconds{kSettle};
    MoveToCentre();
    co_await Seconds{1.5f};
    StartEye(&EyeGunBoss_1::StarAttakV4);
    for (Tween time(seconds); time.Advance();) co_await NextFrame{};
    StopEye();
    co_await Seconds{2};
    // Closes the round by restoring the same pair of states that activation sets.
    SetState(BossState::RANDOM_MOVE, BossState::SHOOT_FOUR_ARM);
}
