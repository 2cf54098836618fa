#pragma once

#include <DetourPathCorridor.h>

#include <optional>

#include "platform/navigation/nav_mesh.h"

/// One walker's way to its destination, kept up as both of them move.
class Route {
public:
    Route();

    void Forget() { m_mesh_version = 0; }

    /// Follows the walker to where it is now, and gives the nearest point that it may stand on.
    Vec2 Locate(NavMesh& mesh, Vec2 position);

    // These two count from where it was last located.
    bool IsPartial(NavMesh& mesh, Vec2 destination);

    struct Leg {
        /// From the walker to the next corner.
        Vec2 m_offset{};
        bool m_is_last = true;
    };
    /// Walkers take turns at planning afresh when their goal has crept away or they are held up.
    Leg NextLeg(NavMesh& mesh, Vec2 destination, bool is_my_turn);

private:
    Spot Here() const;
    void Aim(const NavMesh& mesh, Vec2 destination);
    void KeepUp(NavMesh& mesh, bool is_my_turn);
    void Plan(NavMesh& mesh);

    dtPathCorridor m_corridor;
    unsigned m_mesh_version = 0;

    /// The goal is the spot nearest to the destination.
    std::optional<Vec2> m_destination;
    Spot m_goal;
    std::optional<Vec2> m_planned_goal;
    Vec2 m_place_at_last_turn{};
};
