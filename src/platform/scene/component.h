#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/scene/subscription.h"

class Collider;
class Cues;
class Fields;
class Object;
class Template;
struct Collision;

/// The calls that come again and again.
enum class Phase { Step, Frame, LateFrame };
inline constexpr std::size_t kPhaseCount = 3;

/// One piece of an object's behaviour. The engine makes the `On…` calls, in the order in which they stand here.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *m_owner; }
    /// The name that templates know its class by; empty for a component that code added.
    std::string_view ClassName() const { return m_class_name; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on an active object.
    bool IsLive() const { return m_live; }

    /// Takes it off its object at the end of the frame.
    void Remove();

    /// Runs a routine at once, up to its first wait. It ends with the object being switched off, not with the
    /// component being disabled; on an inactive object it never begins.
    RoutineId Run(Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines();

    /// Lists the fields that a template may set.
    virtual void Describe(Fields&) {}
    /// Lists the operations that an animation may call.
    virtual void ListCues(Cues&) {}

    // After a physics step, on the components of both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}

protected:
    /// Keeps a subscription until the component is disabled.
    void WhileEnabled(Subscription subscription) { m_while_enabled.push_back(std::move(subscription)); }
    /// Keeps a subscription until the component is destroyed.
    void WhileAlive(Subscription subscription) { m_while_alive.push_back(std::move(subscription)); }

    /// Asks for `OnMoved`.
    void WatchMoves();

    /// Leaves it out of a phase's calls until `Resume`, or until it is enabled again: for one with nothing to do
    /// until something happens to it, since thousands of idle calls a frame cost more than they seem to.
    void Pause(Phase phase);
    void Resume(Phase phase);

    /// Every field of the template is filled, and nothing is created yet. It may add children, or throw
    /// `AssetError`. Templates are also built just to check them, so it touches nothing outside its own tree.
    virtual void OnLoaded() {}
    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first step or frame.
    virtual void OnStart() {}
    // A component that does not override one of these three is called once, and then left out.
    virtual void OnStep() { Ignore(Phase::Step); }
    virtual void OnFrame() { Ignore(Phase::Frame); }
    virtual void OnLateFrame() { Ignore(Phase::LateFrame); }
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}

    /// The object's place in the world changed, for the first time since it was last read. Take a note and
    /// read it later: the rest of the tree may not know yet.
    virtual void OnMoved() {}
    /// The object, or one above it, got another parent while it was active. It must leave the tree as it is.
    virtual void OnReparented() {}

private:
    friend class Blueprint;
    friend class Object;
    friend class Routines;
    friend class World;

    static constexpr int kNotListed = -1;
    static constexpr int kNeverListed = -2;

    void Ignore(Phase phase);
    void Create();
    /// Calls `OnEnable` or `OnDisable` if one is due.
    void Refresh();
    void Destroy();

    Object* m_owner = nullptr;
    std::string_view m_class_name;
    std::vector<Subscription> m_while_enabled;
    std::vector<Subscription> m_while_alive;
    /// Its place in the world's list of each phase.
    std::array<int, kPhaseCount> m_places{kNotListed, kNotListed, kNotListed};
    int m_running_routines = 0;
    bool m_enabled = true;
    bool m_created = false;
    bool m_live = false;
    bool m_started = false;
};
