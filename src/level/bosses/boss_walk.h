#pragma once

#include <optional>

#include "core/constants.h"
#include "level/enemies/stroll.h"
#include "platform/scene/handle.h"

class Fields;
class NavAgent;
class Object;

/// How a boss gets about: to random free points near it or to where it is sent, looking now and then whether it has
/// arrived, and turned the way it walks. Its pictures face left. Its owner lists these fields as its own.
class BossWalk {
public:
    explicit BossWalk(float speed_walk) : m_speed_walk(speed_walk) {}

    void Describe(Fields& fields);
    /// Once the boss is created: its agent walks at the boss's pace, and its size is the one it is mirrored by.
    void Begin(NavAgent& agent);

    bool IsUnderWay() const { return m_stroll.IsUnderWay(); }
    void GoTo(Vec2 point);
    /// Goes to a point drawn near the boss, if a circle of its girth can get there in a straight line.
    void TryRandomPoint();
    void Forget() { m_stroll.Forget(); }
    /// Walks at the boss's own pace again, after an attack that drove the agent and may have stopped it.
    void TakeOver();

    /// Every frame: ends the walk, every so often, once the boss has arrived or never will.
    void CheckArrival();
    /// Every frame: mirrors the boss while it walks to the right. The side its guns then point to, unless it is too
    /// slow to tell; `LEFT` is the mirrored one.
    std::optional<Constants::EyeDir> Face() const;

private:
    Handle<NavAgent> m_agent;
    Stroll m_stroll;
    float m_base_scale_x = 1;
    float m_colldown_update_move = 0;
    float m_time_update_move = 0.3f;
    float m_radius_find_point_move = 8;
    float m_radius = 1.5f;
    float m_speed_walk;
};
