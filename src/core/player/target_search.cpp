/*
 * Finds the nearest enemy with a clear line from the gun. A routine repeats the search while the
 * derived class wants a target; each search casts rays at the enemies within the radius, stores
 * the winner's aim point and calls OnSearched.
 */
#include "core/player/target_search.h"

#include "core/services/get_layer_mask.h"
#include "core/stats/aim_target.h"
#include "platform/physics/physics.h"
#include "platform/resources/fields.h"

namespace {

constexpr float kFirstSearchDelay = 1;

}  // namespace

bool TargetSearch::FindEnemyCircle() {
    Object* enemy = NearestEnemyInSight();
    SetTarget(enemy ? &AimTarget::AimPointOf(*enemy) : nullptr);
    return enemy;
}

Object* TargetSearch::FindEnemyRayCastGet(Vec2 direction) const {
    const GetLayerMask& layers = *GetLayerMask::Instance();
    // Obstacles on the bullet collider layer are in the mask so that they can stop the ray before
    // an enemy.
    const LayerMask mask = MaskOf(layers.GetBulletCollider(), layers.GetEnemy());
    const std::optional<Hit> hit =
        Physics::FirstRayHitPast(Owner(), m_gun_slot->Position(), direction, m_radius_find_enemy, mask);
    if (!hit) return nullptr;
    Object& first = hit->m_collider->Owner();
    return first.HasTag("Enemy") ? &first : nullptr;
}

void TargetSearch::Describe(Fields& fields) {
    fields("m_time_find_enemy", m_time_find_enemy);
    fields("m_radius_find_enemy", m_radius_find_enemy);
}

Routine TargetSearch::KeepSearching() {
    co_await Seconds{kFirstSearchDelay};
    while (true) {
        if (WantsTarget()) {
            // Read before the search overwrites it. Finding or losing a target brings the longer
            // wait; with none before or after, the next search comes on the next frame.
            const bool had_target = m_enemy_target;
            const bool found = FindEnemyCircle();
            if (had_target || found) co_await Seconds{m_time_find_enemy};
        } else {
            // Runs each frame while no target is wanted, so OnSearched is called each time too.
            SetTarget(nullptr);
        }
        co_await NextFrame{};
    }
}

Object* TargetSearch::NearestEnemyInSight() const {
    const Vec2 origin = m_gun_slot->Position();
    const LayerMask enemies = MaskOf(GetLayerMask::Instance()->GetEnemy());
    Object* nearest = nullptr;
    const Object* last_tried = nullptr;
    for (const Collider* collider : Physics::OverlapCircle(origin, m_radius_find_enemy, enemies)) {
        Object& candidate = collider->Owner();
        // Skips only a repeat that directly follows; a later one just costs another ray.
        if (std::exchange(last_tried, &candidate) == &candidate) continue;  // a figure has two colliders
        // The ray may meet another enemy standing in front, and then that one is the candidate for
        // nearest.
        Object* seen = FindEnemyRayCastGet(Normalized(AimTarget::AimPointOf(candidate).Position() - origin));
        if (seen && (!nearest || Distance(seen->Position(), origin) < Distance(nearest->Position(), origin)))
            nearest = seen;
    }
    return nearest;
}

void TargetSearch::SetTarget(Object* target) {
    m_enemy_target = target;
    OnSearched();
}
