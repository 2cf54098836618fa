#pragma once

#include "platform/graphics/listed.h"
#include "platform/plan/legend.h"
#include "platform/plan/tileset.h"
#include "platform/plan/walls.h"

/// A level drawn in characters, one to a unit, with its bottom left corner on the object. It gives the scene its
/// floor and walls, their colliders, the navigation mesh and the ambient light, and puts there what its legend says.
class FloorPlan final : public Listed<FloorPlan> {
public:
    /// The scene's; null when it has none.
    static const FloorPlan* Current() { return All().empty() ? nullptr : All().front(); }

    /// The whole plan in the world, walls included: what a camera may show.
    Rect Area() const;

    void Describe(Fields& fields) override;

private:
    /// A cell whose character is in the legend.
    struct Mark {
        Cell m_cell;
        const LegendEntry* m_entry;
    };

    void OnLoaded() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    std::vector<Mark> ReadRows();
    Grid<const Tileset::Variants*> ChooseFloors(const std::vector<Mark>& marks) const;
    void AddColliders();
    void PlaceNamedObjects(const std::vector<Mark>& marks) const;
    void BuildObjects(const std::vector<Mark>& marks) const;

    Vec2 PositionOf(const Mark& mark) const;
    Object& FindInScene(const std::string& path, const LegendEntry& entry) const;

    const Tileset* m_tileset = nullptr;
    std::optional<Node> m_rows;
    std::map<std::string, LegendEntry, std::less<>> m_legend;
    Walls m_walls;
};
