#pragma once

#include "level/enemies/stroll.h"
#include "platform/scene/component.h"

/// Walks an enemy from one random point to the next, while its brain has nothing better for it to do.
class AIZombieRandomBehaviour : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    Stroll m_stroll;
    float m_colldown_update = 0;
    float m_time_update = 0.3f;
    float m_radius_find_point = 8;
    float m_radius = 1;
    float m_speed_walk = 1.5f;
    Handle<NavAgent> m_nav_mesh_agent;
};
