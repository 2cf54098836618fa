/*
 * Carries a component through creation, enabling, disabling and destruction. Whether it is live
 * follows in one place from the created, enabled and active flags, and a change there makes the
 * enable or disable call. Create must come before Refresh, since nothing goes live uncreated.
 */
#include "platform/scene/component.h"

#include "platform/scene/object.h"
#include "platform/scene/routines.h"
#include "platform/scene/world.h"

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Refresh();
}

void Component::Remove() { World::Get().m_doomed_components.emplace_back(this); }

RoutineId Component::Run(Routine routine) {
    return m_owner->IsActive() ? Routines::Get().Start(*this, std::move(routine)) : RoutineId{};
}

void Component::StopRoutine(RoutineId id) {
    if (m_running_routines > 0) Routines::Get().Stop(id);
}

void Component::StopRoutines() { Routines::Get().StopAllOf(*this); }

void Component::WatchMoves() { m_owner->m_is_watched = true; }

void Component::Pause(Phase phase) { World::Get().Unlist(*this, phase); }

void Component::Resume(Phase phase) {
    // One not yet started is listed in every phase when it starts.
    if (m_live && m_started) World::Get().List(*this, phase);
}

void Component::Ignore(Phase phase) {
    // Unlist goes first, because the mark replaces the stored place in the phase's list.
    World::Get().Unlist(*this, phase);
    m_places[static_cast<std::size_t>(phase)] = kNeverListed;
}

void Component::Create() {
    if (m_owner->IsActive() && !std::exchange(m_created, true)) OnCreate();
}

void Component::Refresh() {
    const bool live = m_created && m_enabled && m_owner->IsActive();
    // The flag changes before the calls below, so an OnEnable that calls SetEnabled(false) is
    // already live and gets its OnDisable.
    if (std::exchange(m_live, live) == live) return;
    if (live) {
        World::Get().List(*this);
        OnEnable();
    } else {
        World::Get().Unlist(*this);
        m_while_enabled.clear();
        OnDisable();
    }
}

void Component::Destroy() {
    SetEnabled(false);
    if (std::exchange(m_created, false)) OnDestroy();
    StopRoutines();
    // Cleared again, for what OnDisable or OnDestroy may have added.
    m_while_enabled.clear();
    m_while_alive.clear();
}
