/*
 * Switches an enemy between searching, when it roams at random while the Watch routine looks for
 * players, and attacking, when the attack component holds a target. Search and Attack make the
 * switch, each turning one component off and the other on. A sighting, a hit or the attack mode
 * leads to Attack, and the attack component's OnFindPlayer leads back to Search. Death stops both
 * and despawns the enemy.
 */
#include "level/enemies/ai_zombie.h"

#include "core/player/player_stat.h"
#include "core/services/get_layer_mask.h"
#include "level/enemies/abstract_ai_attack_player.h"
#include "level/enemies/abstract_enemy_stat.h"
#include "level/enemies/ai_zombie_random_behaviour.h"
#include "level/enemies/countdown.h"
#include "level/enemies/gait.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

namespace {

constexpr float kShortestTimeBetweenLooks = 0.5f;
constexpr float kFarthestPlayer = 1000;

}  // namespace

void AIZombie::AttackImmediately() {
    // Set before OnDamage, so that the countdown in OnFrame tries again if no player can be chosen
    // now. OnEnable clears it, so call this on an enemy that is already enabled.
    m_in_attack_mode = true;
    OnDamage(nullptr);
}

void AIZombie::OnDamage(Object* from_object) {
    // A hit during an attack does not change the target, even when the other player dealt it.
    if (m_state_ai == StateAI::ATTACK_PLAYER) return;
    AbstractPlayerStat* attacker = from_object ? from_object->Get<AbstractPlayerStat>() : nullptr;
    // Without an attacker who is a player, ChoosePlayer decides. Its nullopt, given when both
    // players are dead, leaves the state as it is.
    if (const auto player = attacker ? attacker : ChoosePlayer()) Attack(*player);
}

void AIZombie::Describe(Fields& fields) {
    fields.Sibling(m_nav_mesh_agent);
    fields.Sibling(m_enemy_stat);
    fields.Sibling(m_animator);
    fields.Sibling(m_ai_zombie_random_behaviour);
    fields.Sibling(m_attack_player);
    fields("m_is_immediately_attack_player", m_is_immediately_attack_player);
    fields("m_eye_direction", m_eye_direction);
    fields("m_inverse_scale_x", m_inverse_scale_x);
    fields("m_time_find_target", m_time_find_target);
    fields("m_radius_find_player", m_radius_find_player);
}

void AIZombie::OnCreate() {
    // Taken once, before the first Look, because Look passes it to Face as the reference for both
    // sides. With m_inverse_scale_x a scale of 1 is kept as -1.
    m_base_scale_x = m_inverse_scale_x ? -Owner().LocalScale().x : Owner().LocalScale().x;
    m_first_eye_direction = m_eye_direction;
}

void AIZombie::OnEnable() {
    m_in_attack_mode = false;
    m_attak_mode_colldown = kReturnToAttack;
    m_is_dead = false;
    Look(m_first_eye_direction);
    WhileEnabled(m_enemy_stat->OnDamage.Listen([this](Object* from_object) { OnDamage(from_object); }));
    WhileEnabled(m_enemy_stat->OnDestroyEnemy.Listen([this] { OnDestroyEnemy(); }));
    WhileEnabled(m_attack_player->OnFindPlayer.Listen([this] { OnFindPlayer(); }));
    Search();
    // Must follow Search, which would otherwise undo the attack at once.
    if (m_is_immediately_attack_player) OnDamage(nullptr);
}

// Limits how often Watch queries the physics: 0.1 is raised to 0.5, while 2 stays.
void AIZombie::OnStart() { m_time_find_target = std::max(m_time_find_target, kShortestTimeBetweenLooks); }

void AIZombie::OnFrame() {
    if (m_is_dead) return;
    if (const auto heading = HeadingOf(*m_nav_mesh_agent)) Look(*heading);
    if (m_state_ai == StateAI::FIND_PLAYER) m_animator->Play(IsWalking(*m_nav_mesh_agent) ? "Walk" : "Idle");
    // IsDue stands first so that it is called every frame, in attack mode or not. In that mode an
    // enemy that has gone back to searching attacks again without having to see anyone.
    if (IsDue(m_attak_mode_colldown, kReturnToAttack) && m_in_attack_mode) OnDamage(nullptr);
}

std::optional<AbstractPlayerStat*> AIZombie::ChoosePlayer() const {
    PlayerStat* one = PlayerStat::m_player_stat_one;
    PlayerStat* two = PlayerStat::m_player_stat_two;
    if (!Constants::IS_TWO_PLAYER || !one || !two) return one;
    if (one->IsDead() && two->IsDead()) return std::nullopt;
    if (one->IsDead()) return two;
    if (two->IsDead()) return one;
    const Vec2 here = Owner().Position();
    return Distance(here, one->Owner().Position()) < Distance(here, two->Owner().Position()) ? one : two;
}

AbstractPlayerStat* AIZombie::LookForPlayer() const {
    const Object* nearest = NearestPlayerObject();
    AbstractPlayerStat* player = nearest ? nearest->Get<AbstractPlayerStat>() : nullptr;
    // Only the nearest player is tested. If he is dead or hidden, one farther away has to wait for
    // a later look.
    return player && !player->IsDead() && CanSee(*player) ? player : nullptr;
}

void AIZombie::Vanish() { Pool::Despawn(Owner()); }

void AIZombie::Search() {
    // Stops a Watch that is still waiting, so that two never run side by side.
    StopRoutines();
    m_attack_player->SetEnabled(false);
    m_attack_player->SetTargetPlayer(nullptr);
    m_target_player = nullptr;
    m_state_ai = StateAI::FIND_PLAYER;
    m_ai_zombie_random_behaviour->SetEnabled(true);
    Run(Watch());
}

void AIZombie::Attack(AbstractPlayerStat* player) {
    m_ai_zombie_random_behaviour->SetEnabled(false);
    m_attack_player->SetEnabled(true);
    m_attack_player->SetTargetPlayer(player);
    m_target_player = player;
    m_state_ai = StateAI::ATTACK_PLAYER;
    m_in_attack_mode = true;
    // This can stop the very Watch that made the call. Attack is the last thing Watch does, so
    // nothing there is cut off, and nothing should be added after it.
    StopRoutines();
}

void AIZombie::OnFindPlayer() {
    // Ignored while searching, where another Search would restart the wait before the next look.
    if (m_state_ai == StateAI::ATTACK_PLAYER) Search();
}

void AIZombie::OnDestroyEnemy() {
    StopRoutines();
    m_is_dead = true;
    m_ai_zombie_random_behaviour->SetEnabled(false);
    m_attack_player->SetEnabled(false);
    Vanish();
}

Routine AIZombie::Watch() {
    AbstractPlayerStat* seen = nullptr;
    while (!seen) {
        co_await Seconds{m_time_find_target};
        seen = LookForPlayer();
    }
    Attack(seen);
}

Object* AIZombie::NearestPlayerObject() const {
    const Vec2 here = Owner().Position();
    const LayerMask players = MaskOf(GetLayerMask::Instance()->GetPlayer());
    Object* nearest = nullptr;
    float nearest_distance = kFarthestPlayer;
    for (const Collider* collider : Physics::OverlapCircle(here, m_radius_find_player, players)) {
        const float distance = Distance(here, collider->Owner().Position());
        // Triggers do not count as a player's body. At equal distances the first one found stays.
        if (collider->IsTrigger() || distance >= nearest_distance) continue;
        nearest = &collider->Owner();
        nearest_distance = distance;
    }
    return nearest;
}

bool AIZombie::CanSee(const AbstractPlayerStat& player) const {
    const Vec2 here = Owner().Position();
    const Vec2 there = player.GetCentreShoot()->Position();
    // Facing right at x 5, a player at x 3 goes unseen however near he is. One at exactly x 5
    // counts as ahead on either side.
    const bool is_ahead = m_eye_direction == EyeDir::RIGHT ? there.x >= here.x : there.x <= here.x;
    // Measured to the point that is shot at, so a player whose collider only touches the search
    // circle can be found and still not be seen.
    return is_ahead && Distance(here, there) <= m_radius_find_player &&
           !Physics::IsBlocked(here, there, MaskOf(GetLayerMask::Instance()->GetDefault()));
}

void AIZombie::Look(EyeDir side) {
    m_eye_direction = side;
    Face(Owner(), side, m_base_scale_x);
}
