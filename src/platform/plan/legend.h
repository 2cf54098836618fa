#pragma once

#include <optional>
#include <string>

#include "platform/resources/blueprint.h"

/// What one character of a floor plan stands for.
struct LegendEntry {
    /// The kind of floor; empty for the same as around it.
    std::string m_floor;
    /// The cell is part of a wall's face.
    bool m_wall = false;

    /// Built at each such cell.
    std::optional<Blueprint> m_object;
    std::string m_name;
    std::string m_parent;

    /// The path of an object that is moved to the one such cell.
    std::string m_place;
    Vec2 m_offset{};

    /// Where the entry stands, for errors that show only once it is used.
    Node m_source;
};

void Read(const Source& source, LegendEntry& entry);
