/*
 * Reads a level drawn in characters and builds the scene's floor, walls, colliders and objects
 * from it. OnLoaded does most of the work: ReadRows checks the drawing, fills m_walls and returns
 * marks that point into m_legend, and the later steps work from these two. OnCreate then hands the
 * walls to the navigation in world space, and OnStart has the usual mesh made. A plan without rows
 * skips both the building and the handing over.
 */
#include "platform/plan/floor_plan.h"

#include <fmt/core.h>

#include <sstream>

#include "platform/graphics/ambient_light.h"
#include "platform/navigation/navigation.h"
#include "platform/plan/barrier.h"
#include "platform/plan/tiles.h"
#include "platform/resources/fields.h"

namespace {

constexpr std::string_view kWallCharacters = "# ";
constexpr const char* kPlainCharacter = ".";
constexpr int kLongestSide = 400;

// How much of a face's foot is no barrier: the chest of a figure that stands before it is seen, and shots fly along it.
constexpr float kSparedForSight = 0.6f;
constexpr float kSparedForShots = 1.2f;

// A newline at the very end adds no row, while an empty line in between counts as one.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace

Rect FloorPlan::Area() const { return Owner().WorldPose().BoundsOf({{}, Vec2(m_walls.Size())}); }

void FloorPlan::Describe(Fields& fields) {
    m_legend[kPlainCharacter].m_floor = Tileset::kPlainFloor;
    fields("tileset", m_tileset);
    fields("legend", m_legend);
    if (const Node* rows = fields.Allow("rows")) m_rows = *rows;
    // OnLoaded uses the tileset without a check once there are rows.
    if (m_rows && !m_tileset) fields.Fail("a plan with rows needs a tileset");
}

// A template that only shares a legend has no rows.
void FloorPlan::OnLoaded() {
    if (!m_rows) return;
    const std::vector<Mark> marks = ReadRows();
    Owner().Add<AmbientLight>(m_tileset->m_ambient);
    Owner().Add<FloorTiles>(ChooseFloors(marks));
    Owner().Add<WallTiles>(m_walls, *m_tileset);
    AddColliders();
    // Objects are moved before others are built: one that is built under a moved parent takes its
    // local position from where that parent ends up.
    PlaceNamedObjects(marks);
    BuildObjects(marks);
}

void FloorPlan::OnCreate() {
    if (!m_rows) return;
    std::vector<Rect> walls = m_walls.Boxes(0);
    for (Rect& wall : walls) wall = Owner().WorldPose().BoundsOf(wall);
    Navigation::Get().SetFloor(Area(), std::move(walls));
}

// Now that every door and prop is there, and not when the first enemy appears in the middle of the game.
void FloorPlan::OnStart() { Navigation::Get().MeshFor(Navigation::kUsualRadius); }

void FloorPlan::OnDestroy() { Navigation::Get().ClearFloor(); }

std::vector<FloorPlan::Mark> FloorPlan::ReadRows() {
    const std::vector<std::string> rows = LinesOf(m_rows->Text());
    Cell size(0, rows.size());
    // The longest row sets the width; a shorter one is void beyond its last character.
    for (const std::string& row : rows) size.x = std::max(size.x, static_cast<int>(row.size()));
    if (std::max(size.x, size.y) > kLongestSide) m_rows->Fail("the plan is too large");

    Grid<Tile> tiles(size, Tile::Void);
    std::vector<Mark> marks;
    for (int line = 0; line < size.y; ++line) {
        for (int column = 0; column < std::ssize(rows[line]); ++column) {
            const char character = rows[line][column];
            if (kWallCharacters.find(character) != std::string_view::npos) continue;
            const auto fail = [&](std::string_view problem) {
                m_rows->Fail(fmt::format("'{}' in row {}, column {} {}", character, line + 1, column + 1, problem));
            };

            const auto entry = m_legend.find(std::string_view(&character, 1));
            if (entry == m_legend.end()) fail("is not in the legend");
            const Cell cell{column, size.y - 1 - line};
            marks.push_back({cell, &entry->second});
            // The cell stays void for Walls to shape, but its mark is kept, so that things can be
            // put on a face.
            if (entry->second.m_wall) continue;
            // The two diagonal neighbours cover all four sides. In a plan of 10 by 8, floor may
            // have x from 1 to 8 and y from 1 to 6, so ChooseFloors can look at a cell's
            // neighbours without leaving the grid.
            if (!tiles.Contains(cell - 1) || !tiles.Contains(cell + 1)) fail("is floor on the edge of the plan");
            tiles[cell] = Tile::Floor;
        }
    }
    m_walls = Walls(std::move(tiles));
    return marks;
}

Grid<const Tileset::Variants*> FloorPlan::ChooseFloors(const std::vector<Mark>& marks) const {
    Grid<const Tileset::Variants*> named(m_walls.Size());
    for (const auto& [cell, entry] : marks) {
        if (entry->m_wall || entry->m_floor.empty()) continue;
        const auto kind = m_tileset->m_floors.find(entry->m_floor);
        if (kind == m_tileset->m_floors.end()) {
            entry->m_source.Fail(fmt::format("the tileset has no floor \"{}\"", entry->m_floor));
        }
        named[cell] = &kind->second;
    }

    // The others take the kind that most of their neighbours have.
    Grid<const Tileset::Variants*> floors = named;
    // Votes are read from the named floors and not from the result, so a cell that is filled here
    // has no say and the order of the marks does not matter.
    for (const auto& [cell, entry] : marks) {
        if (entry->m_wall || named[cell]) continue;
        const std::array beside{named[cell - kRight], named[cell + kRight], named[cell - kUp], named[cell + kUp]};
        // Neighbours without a name count for nothing: wood, stone, none and wood give 2, 1, 0 and
        // 2, so wood wins. In a tie the first in the array is taken, and with no named neighbour
        // at all the result is null, which leads to the plain floor.
        const auto votes = [&](const auto* kind) { return kind ? std::ranges::count(beside, kind) : 0; };
        const auto* commonest = std::ranges::max(beside, {}, votes);
        floors[cell] = commonest ? commonest : &m_tileset->m_floors.at(Tileset::kPlainFloor);
    }
    return floors;
}

void FloorPlan::AddColliders() {
    Object& colliders = Owner().AddChild("Walls");
    for (const Rect& box : m_walls.Boxes(0)) AddBarrier(colliders, Barrier::Feet, box);
    // Of a face two units high, the upper 1.4 stop sight and the upper 0.8 stop shots.
    for (const Rect& box : m_walls.Boxes(kSparedForSight)) AddBarrier(colliders, Barrier::Sight, box);
    for (const Rect& box : m_walls.Boxes(kSparedForShots)) AddBarrier(colliders, Barrier::Shots, box);
}

void FloorPlan::PlaceNamedObjects(const std::vector<Mark>& marks) const {
    // Sorted by path, so that a parent moves before its children do.
    std::map<std::string, std::pair<Object*, Vec2>> places;
    for (const Mark& mark : marks) {
        const LegendEntry& entry = *mark.m_entry;
        if (entry.m_place.empty()) continue;
        Object& object = FindInScene(entry.m_place, entry);
        // Fails both when one character stands in two cells and when two entries name the same
        // object.
        if (!places.try_emplace(object.Path(), &object, PositionOf(mark)).second) {
            entry.m_source.Fail(fmt::format("\"{}\" is placed twice", entry.m_place));
        }
    }
    for (const auto& [path, place] : places) place.first->SetPosition(place.second);
}

void FloorPlan::BuildObjects(const std::vector<Mark>& marks) const {
    for (const Mark& mark : marks) {
        const LegendEntry& entry = *mark.m_entry;
        if (!entry.m_object) continue;
        Object& parent = entry.m_parent.empty() ? Owner() : FindInScene(entry.m_parent, entry);
        // BuildInto adds the blueprint's own position to this one, so it has to be in the parent's
        // space.
        entry.m_object->BuildInto(parent, entry.m_name, parent.WorldPose().ToLocal(PositionOf(mark)));
    }
}

// The middle of a floor cell; for a cell of a face, the line where that face meets the floor.
Vec2 FloorPlan::PositionOf(const Mark& mark) const {
    const Rect area = AreaOf(mark.m_cell);
    Vec2 position = area.Centre();
    switch (m_walls.At(mark.m_cell)) {
        case Tile::Floor: break;
        case Tile::LowerFace: position.y = area.min.y; break;
        // Both cells of a face give the same foot: the lower one at y = 5 gives 5, and the upper
        // one at y = 6 gives 6 - 1.
        case Tile::UpperFace: position.y = area.min.y - 1; break;
        case Tile::Top:
        case Tile::Void:
            // Turns the cell back into the row and column of the drawing, counted from 1 at the
            // top left.
            mark.m_entry->m_source.Fail(fmt::format("row {}, column {} is not on the face of a wall",
                                                    m_walls.Size().y - mark.m_cell.y, mark.m_cell.x + 1));
    }
    return Owner().WorldPose().ToWorld(position + mark.m_entry->m_offset);
}

Object& FloorPlan::FindInScene(const std::string& path, const LegendEntry& entry) const {
    Object* object = Owner().Top().Find(path);
    if (!object) entry.m_source.Fail(fmt::format("there is no object at \"{}\"", path));
    return *object;
}
