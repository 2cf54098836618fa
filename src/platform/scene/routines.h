#pragma once

#include <list>

#include "platform/scene/routine.h"
#include "platform/sole.h"

class Component;

/// The routines that are running, which it resumes once a frame in the order in which they were started.
class Routines : public Sole<Routines> {
public:
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);

    void Resume();

private:
    /// A stopped task stays until the next `Resume`, since it may be stopping itself.
    struct Task {
        RoutineId m_id;
        Component* m_owner;
        Routine m_routine;
        bool m_stopped;
    };

    static void Advance(Task& task);
    static void Finish(Task& task);

    std::list<Task> m_tasks;
    std::list<Task> m_spare_tasks;
    std::uint64_t m_started = 0;
};
