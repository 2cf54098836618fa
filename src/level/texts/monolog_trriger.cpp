/*
 * Lets one touch by a player count per spawn, whether it enters the trigger or bumps the solid
 * side, and then sends the object back to the pool.
 */
#include "level/texts/monolog_trriger.h"

#include "platform/physics/collider.h"
#include "platform/scene/cues.h"
#include "platform/scene/pool.h"

void MonologTrriger::destroy_object() { Pool::Despawn(Owner()); }

void MonologTrriger::ListCues(Cues& cues) {
    cues("destroy_object", [this] { destroy_object(); });
}

void MonologTrriger::OnTriggerEnter(Collider& other) {
    if (m_is_activate || !other.Owner().HasTag("Player")) return;
    CreateMonolog(other.Owner());
    // OnEnable clears this flag, so an object reused from the pool can speak again.
    m_is_activate = true;
    destroy_object();
}

void MonologTrriger::OnCollisionEnter(const Collision& collision) {
    if (m_is_activate || !collision.m_other.Owner().HasTag("Player")) return;
    m_is_activate = true;
    destroy_object();
}
