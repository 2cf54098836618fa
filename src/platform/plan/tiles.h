#pragma once

#include "platform/graphics/drawable.h"
#include "platform/plan/tileset.h"
#include "platform/plan/walls.h"

/// Draws a plan cell by cell, as far as it is in view, under everything else on its layer.
class Tiles : public Drawable {
public:
    Rect Bounds() const override;

protected:
    Tiles(DrawLayer layer, Cell size);

    /// Puts the painter in the plan's space, and gives the cells that it sees.
    CellBlock BeginDrawing(Painter& painter) const;

private:
    Cell m_size;
};

class FloorTiles final : public Tiles {
public:
    /// Null where there is no floor.
    explicit FloorTiles(Grid<const Tileset::Variants*> floors);

    void Draw(Painter& painter) const override;

private:
    Grid<const Tileset::Variants*> m_floors;
};

/// The faces with the shadows at their feet, the tops with their ink lines and lit rims, and the void.
class WallTiles final : public Tiles {
public:
    WallTiles(const Walls& walls, const Tileset& tileset);

    void Draw(Painter& painter) const override;

private:
    void DrawTile(Painter& painter, Cell cell) const;
    void OutlineTop(Painter& painter, Cell cell) const;
    void OutlineFace(Painter& painter, Cell cell) const;

    Walls m_walls;
    const Tileset& m_tileset;
    const Picture& m_shadow;
};
