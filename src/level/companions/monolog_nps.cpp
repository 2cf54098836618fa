/*
 * A player's entry triggers the speech and starts a countdown of five seconds, during which
 * further entries are ignored and do not prolong it.
 */
#include "level/companions/monolog_nps.h"

#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace {

constexpr float kSilence = 5;

}  // namespace

void MonologNps::OnTriggerEnter(Collider& other) {
    if (m_is_activate || !other.Owner().HasTag("Player")) return;
    m_speech.Say(Owner());
    m_is_activate = true;
    m_colldown = kSilence;
}

void MonologNps::OnFrame() {
    if (!m_is_activate) return;
    m_colldown -= Time::Delta();
    m_is_activate = m_colldown > 0;
}
