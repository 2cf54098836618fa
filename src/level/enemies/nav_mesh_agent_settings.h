#pragma once

#include "platform/navigation/nav_agent.h"
#include "platform/resources/fields.h"

/// Marks a walker without a brain as one that must stay upright. No agent turns its object, so having one is enough.
class NavMeshAgentSettings : public Component {
public:
    void Describe(Fields& fields) override { fields.Sibling(m_nav_mesh_agent); }

private:
    Handle<NavAgent> m_nav_mesh_agent;
};
