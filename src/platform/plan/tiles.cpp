/*
 * Draws the floor and walls of a plan, going through just the cells that the painter's view
 * covers. BeginDrawing must come first in a Draw, since it sets the pose that makes one cell one
 * unit and returns the block of cells. The floor skips cells outside its grid, while the walls get
 * void for them and so fill the surroundings too.
 */
#include "platform/plan/tiles.h"

#include "platform/graphics/picture.h"
#include "platform/resources/node.h"
#include "platform/scene/object.h"

namespace {

constexpr int kUnderEverything = -1000;
/// How far round the plan the void is drawn, for a view that is larger than the plan.
constexpr float kVoidMargin = 40;

constexpr float kTopLine = 0.11f;
constexpr float kThinLine = 0.06f;
constexpr float kRimWidth = 0.07f;
constexpr float kShadowLength = 0.7f;

/// Scattered, and the same every time.
const Picture& VariantAt(Cell cell, const Tileset::Variants& variants) {
    // The choice rests on the cell's coordinates alone, so it does not flicker between frames.
    // They are made unsigned first, so that negative cells and large products wrap round.
    std::uint32_t hash =
        static_cast<std::uint32_t>(cell.x) * 0x9e3779b1 ^ static_cast<std::uint32_t>(cell.y) * 0x85ebca77;
    hash = (hash ^ hash >> 15) * 0xc2b2ae3d;
    // The list must not be empty, or this divides by zero; Tileset::Describe sees to that for
    // tops, faces and floors.
    return *variants[(hash >> 16) % variants.size()];
}

/// Fills the strip of a cell that lies along a neighbour: a whole side, or just a corner.
void FillAlong(Painter& painter, Cell cell, Cell neighbour, float width) {
    const Rect own = AreaOf(cell);
    const Rect near = AreaOf(neighbour).Grown(width);
    // Grows the neighbour and keeps what overlaps the cell. For cell (0, 0) and width 0.1, the
    // neighbour (1, 0) gives the strip with x from 0.9 to 1, and (1, 1) just the corner from (0.9,
    // 0.9) to (1, 1).
    painter.Fill({glm::max(own.min, near.min), glm::min(own.max, near.max)});
}

const Picture& WallShadow() {
    const Picture* shadow = Picture::Find("common/wall_shadow");
    if (!shadow) throw AssetError("Art/common.svg: there is no picture \"wall_shadow\"");
    return *shadow;
}

}  // namespace

Tiles::Tiles(DrawLayer layer, Cell size) : Drawable(layer), m_size(size) { SetOrder(kUnderEverything); }

Rect Tiles::Bounds() const { return Owner().WorldPose().BoundsOf({{}, Vec2(m_size)}).Grown(kVoidMargin); }

CellBlock Tiles::BeginDrawing(Painter& painter) const {
    const Pose& pose = Owner().WorldPose();
    painter.SetPose(pose);
    // The block's upper end is not part of it: a view from 2.3 to 5.1 gives 2 and 6, which are the
    // cells 2 to 5.
    return {glm::floor(pose.ToLocal(painter.View().min)), glm::ceil(pose.ToLocal(painter.View().max))};
}

FloorTiles::FloorTiles(Grid<const Tileset::Variants*> floors)
    : Tiles(DrawLayer::Floor, floors.Size()), m_floors(std::move(floors)) {}

void FloorTiles::Draw(Painter& painter) const {
    BeginDrawing(painter).ForEach([&](Cell cell) {
        if (m_floors.Contains(cell) && m_floors[cell]) painter.Draw(VariantAt(cell, *m_floors[cell]), AreaOf(cell));
    });
}

WallTiles::WallTiles(const Walls& walls, const Tileset& tileset)
    : Tiles(DrawLayer::Walls, walls.Size()), m_walls(walls), m_tileset(tileset), m_shadow(WallShadow()) {}

void WallTiles::Draw(Painter& painter) const {
    CellBlock seen = BeginDrawing(painter);
    // A face reaches up from its lower cell.
    seen.min -= kUp;
    seen.ForEach([&](Cell cell) { DrawTile(painter, cell); });
    // The lines wait until all the tiles are drawn, because a face's picture reaches into the cell
    // above and could cover lines there.
    seen.ForEach([&](Cell cell) {
        const Tile tile = m_walls.At(cell);
        if (tile == Tile::Top) OutlineTop(painter, cell);
        if (tile == Tile::LowerFace || tile == Tile::UpperFace) OutlineFace(painter, cell);
    });
}

void WallTiles::DrawTile(Painter& painter, Cell cell) const {
    const Rect area = AreaOf(cell);
    const Tile tile = m_walls.At(cell);
    painter.SetColor(tile == Tile::Void ? m_tileset.m_void : kWhite);
    switch (tile) {
        case Tile::Void: painter.Fill(area); break;
        case Tile::Top: painter.Draw(VariantAt(cell, m_tileset.m_tops), area); break;
        case Tile::UpperFace: break;
        case Tile::LowerFace:
            painter.Draw(VariantAt(cell, m_tileset.m_faces), {area.min, AreaOf(cell + kUp).max});
            break;
        case Tile::Floor:
            // Whatever is not floor casts a shadow on the floor below it, even a wall one cell
            // high, which has no face.
            if (m_walls.At(cell + kUp) == Tile::Floor) break;
            painter.Draw(m_shadow, {{area.min.x, area.max.y - kShadowLength}, area.max});
            break;
    }
}

void WallTiles::OutlineTop(Painter& painter, Cell cell) const {
    painter.SetColor(m_tileset.m_rim);
    Around(cell).ForEach([&](Cell neighbour) {
        // The ink goes over the outer part of this strip: 0.18 of rim under 0.11 of ink leaves
        // 0.07 lit. The rim must therefore be drawn first.
        if (m_walls.IsOpen(neighbour)) FillAlong(painter, cell, neighbour, kTopLine + kRimWidth);
    });
    painter.SetColor(kInk);
    Around(cell).ForEach([&](Cell neighbour) {
        if (m_walls.At(neighbour) == Tile::Top) return;
        // A top that is not beside something open borders on void here, and gets the thin line.
        FillAlong(painter, cell, neighbour, m_walls.IsOpen(neighbour) ? kTopLine : kThinLine);
    });
}

void WallTiles::OutlineFace(Painter& painter, Cell cell) const {
    painter.SetColor(kInk);
    for (const Cell step : {kUp, -kUp, kRight, -kRight}) {
        const Cell neighbour = cell + step;
        // Where the wall's front steps up or down, a lower face stands beside an upper one and the
        // edge needs a line. The two cells of one face lie above each other and get none between
        // them.
        const bool is_other_face =
            step.y == 0 && m_walls.IsOpen(neighbour) && m_walls.At(neighbour) != m_walls.At(cell);
        if (m_walls.At(neighbour) == Tile::Floor || is_other_face) FillAlong(painter, cell, neighbour, kThinLine);
    }
}
