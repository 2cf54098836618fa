/*
 * Keeps the running routines in a list, in starting order, and resumes them there. Stopping just
 * marks a task; Resume later takes it out and keeps its list node for the next Start.
 */
#include "platform/scene/routines.h"

#include "platform/scene/component.h"

RoutineId Routines::Start(Component& owner, Routine routine) {
    const RoutineId id{++m_started};
    Task task{id, &owner, std::move(routine), false};
    if (m_spare_tasks.empty()) {
        m_tasks.push_back(std::move(task));
    } else {
        m_tasks.splice(m_tasks.end(), m_spare_tasks, m_spare_tasks.begin());
        m_tasks.back() = std::move(task);
    }
    ++owner.m_running_routines;
    // Runs the routine up to its first wait before the caller has the id.
    Advance(m_tasks.back());
    return id;
}

void Routines::Stop(RoutineId id) {
    for (Task& task : m_tasks) {
        if (task.m_id == id) Finish(task);
    }
}

void Routines::StopAllOf(const Component& owner) {
    for (auto task = m_tasks.rbegin(); owner.m_running_routines > 0; ++task) {
        if (task->m_owner == &owner) Finish(*task);
    }
}

void Routines::Resume() {
    for (auto next = m_tasks.begin(); next != m_tasks.end();) {
        // The next task is looked up after this call, so one started during it is still reached.
        Advance(*next);
        const auto task = next++;
        if (!task->m_stopped) continue;
        const Routine ended = std::move(task->m_routine);
        m_spare_tasks.splice(m_spare_tasks.end(), m_tasks, task);
    }
}

void Routines::Advance(Task& task) {
    if (!task.m_routine.Advance(task.m_stopped)) Finish(task);
}

void Routines::Finish(Task& task) {
    // The exchange lets a task stopped twice lower its owner's count once.
    if (!std::exchange(task.m_stopped, true)) --task.m_owner->m_running_routines;
}
