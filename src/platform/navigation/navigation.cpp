/*
 * Keeps the walls and gates of the floor, makes a mesh for each clearance that is asked for, and
 * moves the agents step by step. A new floor or a new gate drops all meshes, while opening or
 * closing a known gate only raises a flag that the next `MeshFor` acts on, so many changes in a
 * row cost one update.
 */
#include "platform/navigation/navigation.h"

#include <utility>

#include "platform/navigation/detour.h"
#include "platform/navigation/mesh_builder.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/time.h"

namespace {

constexpr std::size_t kStepsBetweenPlans = 15;

/// Walkers of nearly one size share a mesh.
float ClearanceFor(float radius) {
    // Rounds up to whole grains, but forgives a hair of float error: 3.005 grains stay 3, while
    // 3.02 become 4. Equal results let `MeshFor` find a mesh by exact comparison.
    constexpr float kRounding = 0.01f;
    return std::ceil(std::max(radius, Navigation::kUsualRadius) / kMeshGrain - kRounding) * kMeshGrain;
}

}  // namespace

Navigation::Navigation() = default;

Navigation::~Navigation() = default;

Path Navigation::FindPath(Vec2 from, Vec2 to, float radius) {
    NavMesh* mesh = Get().MeshFor(radius);
    if (!mesh) return {{to}, false};
    const Spot start = mesh->Nearest(from);
    const Spot goal = mesh->Nearest(to);
    Path path{{}, !mesh->Leads(start, goal, to)};
    const std::span<const dtPolyRef> way = mesh->FindWay(start, goal);
    if (way.empty()) return path;

    std::array<float, std::size_t{NavMesh::kLongestWay} * 3> corners;
    int count = 0;
    mesh->Query()->findStraightPath(ToDetour(start.m_point).data(), ToDetour(mesh->EndOf(way, goal)).data(), way.data(),
                                    static_cast<int>(way.size()), corners.data(), nullptr, nullptr, &count,
                                    NavMesh::kLongestWay);
    // The first is the start itself, unless it is the only one.
    for (int i = count > 1 ? 1 : 0; i < count; ++i)
        path.m_corners.push_back(FromDetour(&corners[static_cast<std::size_t>(i) * 3]));
    return path;
}

void Navigation::SetFloor(const Rect& bounds, std::vector<Rect> walls) {
    m_has_floor = true;
    m_ground.m_bounds = bounds;
    m_ground.m_walls = std::move(walls);
    m_meshes.clear();
}

void Navigation::ClearFloor() {
    m_has_floor = false;
    m_ground = {.m_gates = m_closed_gates};
    m_meshes.clear();
}

NavMesh* Navigation::MeshFor(float radius) {
    if (!m_has_floor) return nullptr;
    if (std::exchange(m_gates_have_moved, false)) {
        for (const auto& mesh : m_meshes) mesh->Close(m_closed_gates);
    }

    const float clearance = ClearanceFor(radius);
    const auto found = std::ranges::find(m_meshes, clearance, &NavMesh::Clearance);
    if (found != m_meshes.end()) return found->get();
    NavMesh& mesh = *m_meshes.emplace_back(std::make_unique<NavMesh>(m_ground, clearance));
    // A new mesh has no islands until it is closed once, even when no gate is shut.
    mesh.Close(m_closed_gates);
    return &mesh;
}

void Navigation::AddGate(const Rect& gate) {
    if (std::ranges::count(m_ground.m_gates, gate) > 0) return;
    m_ground.m_gates.push_back(gate);
    m_meshes.clear();
}

void Navigation::Close(const Rect& gate) {
    AddGate(gate);
    // The same box may be listed twice, for two obstacles in one place. `Open` takes out one
    // entry, so the gate stays shut until both are gone.
    m_closed_gates.push_back(gate);
    m_gates_have_moved = true;
}

void Navigation::Open(const Rect& gate) {
    m_closed_gates.erase(std::ranges::find(m_closed_gates, gate));
    m_gates_have_moved = true;
    if (!m_has_floor) std::erase(m_ground.m_gates, gate);
}

void Navigation::Step() {
    m_crowd.clear();
    // Turns are spread over 15 steps: at step 31, agents 14 and 29 may plan. All intentions are
    // gathered before anyone walks, so that each agent avoids the others as they were at the start
    // of the step.
    for (std::size_t i = 0; i < m_agents.size(); ++i) {
        m_crowd.push_back(m_agents[i]->Intend((Time::StepCount() + i) % kStepsBetweenPlans == 0));
    }
    for (std::size_t i = 0; i < m_agents.size(); ++i) m_agents[i]->Walk(Avoid(m_crowd[i], m_crowd));
}
