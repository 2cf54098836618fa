/*
 * Burns for eight seconds from the moment it is enabled, hurting enemies within its radius at
 * intervals, then smoulders for one second and returns to the pool. Burn drives it all, calling
 * SetBurning for the flames and Scorch for the hits.
 */
#include "core/super_weapons/super_fire.h"

#include "core/services/get_layer_mask.h"
#include "core/stats/take_damage.h"
#include "platform/animation/particle_emitter.h"
#include "platform/physics/physics.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/tween.h"

namespace {

constexpr float kBurnSeconds = 8;
constexpr float kSmoulderSeconds = 1;
constexpr float kHitInterval = 0.3f;
constexpr float kRadius = 1.5f;

}  // namespace

void SuperFire::Describe(Fields& fields) { fields("m_damage_box", m_damage_box); }

void SuperFire::OnCreate() {
    m_fire_1 = Owner().Find<ParticleEmitter>("ParticleSmoke_1");
    m_fire_2 = Owner().Find<ParticleEmitter>("ParticleSmoke_2");
}

Routine SuperFire::Burn() {
    SetBurning(true);
    float since_hit = 0;
    for (Tween time(kBurnSeconds); time.Advance(); co_await NextFrame{}) {
        since_hit += Time::Delta();
        // Skipping here still waits for the next frame, because the wait sits in the loop's step.
        if (since_hit < kHitInterval) continue;
        // Starts from zero and drops any excess, so hits fall on whole frames: with frames of
        // 0.125 s one comes every third frame, 0.375 s apart.
        since_hit = 0;
        Scorch();
    }
    SetBurning(false);
    // Gives the particles already in the air time to fade; no hits are dealt any more.
    co_await Seconds{kSmoulderSeconds};
    Pool::Despawn(Owner());
}

void SuperFire::Scorch() {
    const LayerMask enemies = MaskOf(GetLayerMask::Instance()->GetEnemy());
    for (const Collider* collider : Physics::OverlapCircle(Owner().Position(), kRadius, enemies)) {
        if (TakeDamage* receiver = collider->Owner().Get<TakeDamage>()) receiver->Damage(m_damage_box);
    }
}

void SuperFire::SetBurning(bool burning) {
    for (ParticleEmitter* fire : {m_fire_1.Get(), m_fire_2.Get()}) {
        // Either emitter may be absent from the object and is then passed over.
        if (fire) burning ? fire->Play() : fire->Stop();
    }
}
