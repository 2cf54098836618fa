/*
 * Gives a prop one box that stops feet and is an obstacle to navigation, one that stops sight,
 * and, if it is cover, one that stops shots.
 */
#include "platform/plan/obstacle.h"

#include "platform/navigation/nav_obstacle.h"
#include "platform/plan/barrier.h"
#include "platform/resources/fields.h"

namespace {

/// How far up the screen from the shooter's feet a bullet flies.
constexpr Vec2 kShotHeight{0, 0.8f};

}  // namespace

void Obstacle::Describe(Fields& fields) {
    fields("size", m_size);
    fields("offset", m_offset);
    fields("cover", m_cover);
}

void Obstacle::OnLoaded() {
    const Rect footprint = Rect::Around(m_offset, m_size);
    AddBarrier(Owner(), Barrier::Feet, footprint).Add<NavObstacle>(footprint);
    AddBarrier(Owner(), Barrier::Sight, footprint);
    // The box is raised to where bullets fly: an offset of (0, 0) becomes (0, 0.8).
    if (m_cover) AddBarrier(Owner(), Barrier::Shots, Rect::Around(m_offset + kShotHeight, m_size));
}
