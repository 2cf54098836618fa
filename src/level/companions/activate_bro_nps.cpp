/*
 * A player who enters the zone gets the greeting and sets the companion moving, once for each time
 * the zone is enabled. NextLevel triggers the farewell, whether or not they ever met.
 */
#include "level/companions/activate_bro_nps.h"

#include "core/events.h"
#include "level/companions/ai_nps_move_to_player.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"
#include "platform/scene/cues.h"
#include "platform/scene/pool.h"

void ActivateBroNps::destroy_object() { Pool::Despawn(Owner()); }

void ActivateBroNps::Describe(Fields& fields) {
    fields("m_bro", m_bro);
    m_greeting.Describe(fields);
    fields("m_key_language_end_mission", m_key_language_end_mission);
}

void ActivateBroNps::ListCues(Cues& cues) {
    cues("destroy_object", [this] { destroy_object(); });
}

void ActivateBroNps::OnTriggerEnter(Collider& other) {
    if (m_is_activate || !m_bro || !other.Owner().HasTag("Player")) return;
    Say(m_greeting);
    m_is_activate = true;
    m_bro->MoveToPlayer();
}

void ActivateBroNps::OnEnable() {
    m_is_activate = false;
    WhileEnabled(events::NextLevel.Listen([this] { Say(m_farewell); }));
}

void ActivateBroNps::OnStart() {
    m_greeting.Translate();
    // Copied after the greeting is translated, so the farewell shares its place, colour and time,
    // and falls back to the translated greeting when the table lacks its own key.
    m_farewell = m_greeting;
    m_farewell.m_key_language = m_key_language_end_mission;
    m_farewell.Translate();
    // A zone without a companion has no use and despawns itself.
    if (!m_bro) destroy_object();
}

void ActivateBroNps::Say(const Speech& speech) const {
    // Once killed he waits in the pool, and has nothing more to say.
    if (m_bro && m_bro->Owner().IsActive()) speech.Say(m_bro->Owner());
}
