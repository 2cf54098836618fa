#include "net/net_rocket.h"

#include "net/net_abstract_bullet.h"
#include "platform/network/net_client.h"
#include "platform/network/net_identity.h"
#include "platform/physics/body.h"
#include "platform/scene/object.h"

namespace {

/// Gives the host's spawn the time to reach every device before the rocket names its target.
constexpr float kFirstSearchDelay = 0.05f;

}  // namespace

void NetRocket::destroy_bullet() { NetAbstractBullet::DestroyEverywhere(*this); }

void NetRocket::Boom() {
    Rocket::Boom();
    m_boom.Send();
}

void NetRocket::OnStart() {
    if (!IsServer() && m_rb2d) m_rb2d->SetKinematic(true);
}

void NetRocket::OnFrame() {
    if (IsServer()) Rocket::OnFrame();
}

void NetRocket::Propel() {
    if (IsServer()) Rocket::Propel();
}

void NetRocket::OnTouch(const Touch& touch) {
    if (IsServer()) Rocket::OnTouch(touch);
}

Routine NetRocket::FindTarget() {
    co_await Seconds{kFirstSearchDelay};
    // Only the host searches, and only while it hosts: a level that is being left goes on for a moment without.
    for (; IsServer(); co_await Seconds{m_time_find_target}) {
        Object* target = FindNearest();
        if (!target) continue;
        if (!TryLockOn(*target)) {
            m_set_target.Send(0, 0);
            continue;
        }
        const NetIdentity* identity = m_target_transform ? m_target_transform->Get<NetIdentity>() : nullptr;
        if (identity) m_set_target.Send(static_cast<std::int32_t>(m_state), identity->NetId());
        co_return;
    }
}

void NetRocket::SetTarget(std::int32_t state, std::uint32_t net_id) {
    const NetClient* client = Identity() ? Identity()->Client() : nullptr;
    Object* target = state != 0 && net_id != 0 && client ? client->Find(net_id) : nullptr;
    m_target_transform = target;
    m_state = target ? State::ATTACK_TARGET : State::FIND_TARGET;
}
