/*
 * Takes shots from the pool, readies them, and sorts their touches. Launch first moves the shot
 * back if the barrel pokes through something, then hands it the packet, and spawns it on the
 * network last. In flight, OnTouch passes a contact to HitBody or HitWall of the subclass, which
 * can use Hurt to deliver the packet.
 */
#include "core/weapons/abstract_bullet.h"

#include "core/stats/take_damage.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_server.h"
#include "platform/network/network_manager.h"
#include "platform/physics/physics.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

namespace {

constexpr float kDefaultSpeed = 12;
constexpr float kDefaultLifetime = 3;
/// Room enough for a shot that bounces to start outside the wall.
constexpr float kClearance = 0.25f;

}  // namespace

Object* AbstractBullet::Launch(const Template* bullet, Vec2 position, float angle, const SharedDamage& damage,
                               std::optional<Vec2> breech, const Object* shooter) {
    Object* object = Pool::Spawn(bullet, position, angle);
    if (!object) return nullptr;
    if (AbstractBullet* shot = object->Get<AbstractBullet>()) {
        if (breech) shot->BackUpTheBarrel(*breech);
        // This has to follow the spawn, because OnEnable clears the packet.
        shot->SetDamage(damage);
    }
    // A networked shot flies on every device, from where the host put it.
    if (!object->Get<NetIdentity>()) return object;
    const NetIdentity* shooters = shooter ? shooter->GetInParents<NetIdentity>() : nullptr;
    const NetworkManager* network = NetworkManager::Current();
    // A shooter with a NetIdentity decides alone: if it has no server, the current manager is not
    // asked.
    NetServer* server = shooters ? shooters->Server() : network ? network->Server() : nullptr;
    if (server) server->Spawn(*object);
    return object;
}

void AbstractBullet::BackUpTheBarrel(Vec2 breech) {
    const Vec2 barrel = Owner().Position() - breech;
    const LayerMask layers = Physics::LayersNoticedBy(Owner().Layer());
    // The ray reaches 0.25 past the muzzle, so a wall just in front counts too. The first hit that
    // is not behind decides.
    for (const Hit& hit : Physics::CastRay(breech, barrel, Length(barrel) + kClearance, layers)) {
        // Whoever hugs the shooter from behind does not catch his shots.
        const bool behind = hit.m_distance == 0 && glm::dot(hit.m_collider->WorldShape().m_centre - breech, barrel) < 0;
        if (behind) continue;
        // With a barrel of 1 and a wall at 0.6, the shot starts 0.35 from the breech; with a wall
        // at 0.1 it starts at the breech itself.
        Owner().SetPosition(breech + Normalized(barrel) * std::max(hit.m_distance - kClearance, 0.0f));
        return;
    }
}

AbstractBullet::AbstractBullet() : Projectile(kDefaultSpeed, kDefaultLifetime) {}

void AbstractBullet::Describe(Fields& fields) {
    fields("m_only_triggers", m_only_triggers);
    fields("m_speed", m_speed);
    fields("m_time_left", m_lifetime);
}

void AbstractBullet::OnEnable() {
    Projectile::OnEnable();
    // A reused shot must not carry the packet of its last flight.
    m_damage = nullptr;
}

// With m_only_triggers set, a body touched while grazing a solid is passed to neither handler.
void AbstractBullet::OnTouch(const Touch& touch) {
    TakeDamage* receiver = touch.m_other.Owner().Get<TakeDamage>();
    if (!receiver) {
        HitWall(touch);
    } else if (!m_only_triggers || !touch.GrazesSolid()) {
        HitBody(*receiver, touch);
    }
}

void AbstractBullet::Hurt(TakeDamage& receiver) const {
    if (m_damage) receiver.Damage(*m_damage);
}

void AbstractBullet::destroy_bullet() { Pool::Despawn(Owner()); }
