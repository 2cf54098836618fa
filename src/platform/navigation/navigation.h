#pragma once

#include <memory>

#include "platform/navigation/avoidance.h"
#include "platform/navigation/ground.h"
#include "platform/sole.h"

class NavAgent;
class NavMesh;

/// A way across the floor.
struct Path {
    /// The points to walk to, one after the other; the last is the end.
    std::vector<Vec2> m_corners;
    /// It ends as near as it can get to a destination that can't be reached.
    bool m_is_partial = false;
};

/// Keeps a navigation mesh of the scene's floor for each size of walker, and walks the agents over them.
class Navigation : public Sole<Navigation> {
public:
    /// That of a figure's feet.
    static constexpr float kUsualRadius = 0.35f;

    Navigation();
    ~Navigation();

    /// With the doors as they are now.
    static Path FindPath(Vec2 from, Vec2 to, float radius = kUsualRadius);

    void SetFloor(const Rect& bounds, std::vector<Rect> walls);
    void ClearFloor();

    /// Made when it is first asked for; null without a floor. Good until the floor or the gates change.
    NavMesh* MeshFor(float radius);

    /// A gate that is new has the meshes made again.
    void AddGate(const Rect& gate);
    void Close(const Rect& gate);
    void Open(const Rect& gate);

    void Add(NavAgent& agent) { m_agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(m_agents, &agent); }

    /// Before physics takes its step.
    void Step();

private:
    bool m_has_floor = false;
    Ground m_ground;
    std::vector<Rect> m_closed_gates;
    bool m_gates_have_moved = false;
    std::vector<std::unique_ptr<NavMesh>> m_meshes;

    std::vector<NavAgent*> m_agents;
    std::vector<Walker> m_crowd;
};
