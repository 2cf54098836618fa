#include "platform/navigation/nav_obstacle.h"

#include "platform/navigation/navigation.h"
#include "platform/resources/fields.h"

void NavObstacle::Describe(Fields& fields) {
    fields("size", m_size);
    fields("offset", m_offset);
}

Rect NavObstacle::WorldBox() const { return Owner().WorldPose().BoundsOf(Rect::Around(m_offset, m_size)); }

// A door that starts open has its place in the mesh all the same.
void NavObstacle::OnCreate() { Navigation::Get().AddGate(WorldBox()); }

void NavObstacle::OnEnable() {
    m_closed = WorldBox();
    Navigation::Get().Close(m_closed);
}

void NavObstacle::OnDisable() { Navigation::Get().Open(m_closed); }
