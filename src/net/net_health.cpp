#include "net/net_health.h"

#include "net/net_player_stat.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"

void NetHealth::Describe(Fields& fields) { fields("m_health", m_health); }

// Without a player of its own the device keeps the pack for a later touch.
void NetHealth::OnTriggerEnter(Collider& other) {
    NetPlayerStat* own = NetPlayerStat::m_player_stat_one;
    if (m_is_taken || !own || !other.Owner().HasTag("Player")) return;
    m_is_taken = true;
    own->AddHealth(m_health);
    Owner().Destroy();
}
