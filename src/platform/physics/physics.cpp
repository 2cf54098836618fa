/*
 * Answers queries through the collider index and runs the physics step. The queries sweep a shape,
 * gather what it touches and sort the result, since the trees give their proxies in no useful
 * order. An overlap is a sweep that goes nowhere.
 */
#include "platform/physics/physics.h"

#include "platform/physics/collider_index.h"
#include "platform/physics/solver.h"
#include "platform/physics/triggers.h"

namespace {

Found<Collider*> Overlap(const Shape& shape, LayerMask layers) {
    Found<Collider*> found;
    ColliderIndex::Get().Sweep(shape, {}, layers, [&](Collider& collider, float) { found.push_back(&collider); });
    std::ranges::sort(found, {}, [](const Collider* collider) { return ColliderIndex::SerialOf(*collider); });
    return found;
}

}  // namespace

// Members are built from the top down, so the matrix is there before the solver and the triggers
// are built from it.
struct Physics::Parts {
    LayerMatrix m_matrix;
    ColliderIndex m_index;
    Solver m_solver{m_matrix};
    Triggers m_triggers{m_matrix};
};

Physics::Physics() : m_parts(std::make_unique<Parts>()) {}

// Defined here because unique_ptr needs the whole of Parts to delete it.
Physics::~Physics() = default;

Found<Hit> Physics::CastRay(Vec2 from, Vec2 direction, float length, LayerMask layers) {
    return CastCircle(from, 0, direction, length, layers);
}

Found<Hit> Physics::CastCircle(Vec2 from, float radius, Vec2 direction, float length, LayerMask layers) {
    // The travel is as long as `length`, so a fraction gives distance and point alike: direction
    // (3, 4) and length 10 make (6, 8), and fraction 0.5 is a hit at distance 5.
    const Vec2 travel = Normalized(direction) * length;
    Found<Hit> hits;
    ColliderIndex::Get().Sweep(Shape::Circle(from, radius), travel, layers, [&](Collider& collider, float fraction) {
        hits.push_back({&collider, length * fraction, from + travel * fraction});
    });
    std::ranges::sort(hits, {}, [](const Hit& hit) {
        // The serial settles ties, so equal distances come out in the same order each time.
        return std::pair{hit.m_distance, ColliderIndex::SerialOf(*hit.m_collider)};
    });
    return hits;
}

std::optional<Hit> Physics::FirstRayHitPast(const Object& passed, Vec2 from, Vec2 direction, float length,
                                            LayerMask layers) {
    const Vec2 travel = Normalized(direction) * length;
    const auto [collider, fraction] = ColliderIndex::Get().FirstOnRay(
        from, travel, layers, [&](const Collider& any) { return &any.Owner() != &passed; });
    if (!collider) return std::nullopt;
    return Hit{collider, length * fraction, from + travel * fraction};
}

Found<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    return Overlap(Shape::Circle(centre, radius), layers);
}

Found<Collider*> Physics::OverlapBox(Vec2 centre, Vec2 size, LayerMask layers) {
    return Overlap(Shape::Box(centre, size), layers);
}

bool Physics::IsBlocked(Vec2 from, Vec2 to, LayerMask layers, float radius) {
    // A solid collider that the way starts in blocks it too, as a hit at distance 0.
    return std::ranges::any_of(CastCircle(from, radius, to - from, Distance(from, to), layers),
                               [](const Hit& hit) { return !hit.m_collider->IsTrigger(); });
}

LayerMask Physics::LayersNoticedBy(int layer) { return Triggers::Get().Matrix().Noticed(layer); }

void Physics::Step() {
    m_parts->m_solver.Step();
    m_parts->m_triggers.Deliver();
    // Bumps come last, so one whose collider a trigger's listener has just switched off is no
    // longer told.
    m_parts->m_solver.Deliver();
}
