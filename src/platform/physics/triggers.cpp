/*
 * Finds which pairs of colliders with a trigger among them met in a step, and tells what has
 * changed since the step before. Deliver sweeps each mover against its neighbours, keeps the
 * touches sorted by key, and compares them with those of the last call to get the exits and
 * entries. A collider in the list of movers stores its own place there, so that it can be taken
 * out without a search.
 */
#include "platform/physics/triggers.h"

#include "platform/physics/body.h"
#include "platform/physics/collider_index.h"
#include "platform/scene/object.h"

namespace {

/// A body that travels further in a step is seen to hit things at the wrong place, unless it is put back.
constexpr float kFastTravel = 0.2f;

Vec2 TravelOf(const Collider& collider) {
    const Body* body = collider.AttachedBody();
    return body ? body->Travel() : Vec2{};
}

}  // namespace

void Triggers::AddMover(Collider& collider) {
    if (collider.m_mover_place) return;
    collider.m_mover_place = m_movers.size();
    m_movers.push_back(&collider);
}

void Triggers::RemoveMover(Collider& collider) {
    if (!collider.m_mover_place) return;
    // The last mover fills the gap, so it has to learn its new place before the list gets shorter.
    m_movers.back()->m_mover_place = collider.m_mover_place;
    m_movers[*collider.m_mover_place] = m_movers.back();
    m_movers.pop_back();
    collider.m_mover_place.reset();
}

void Triggers::Deliver() {
    m_touches.swap(m_earlier_touches);
    m_touches.clear();
    ColliderIndex::Get().CatchUp();
    for (Collider* mover : m_movers) FindTouchesOf(*mover);
    std::ranges::sort(m_touches, {}, &Touch::m_key);

    // If A and B touched before and B and C do now, the exits are A and the entries C. Both calls
    // fill m_changes, so the exits must be told before the entries are worked out.
    const auto only_in = [this](const auto& some, const auto& others) -> std::vector<Touch>& {
        m_changes.clear();
        std::ranges::set_difference(some, others, std::back_inserter(m_changes), {}, &Touch::m_key, &Touch::m_key);
        return m_changes;
    };
    for (const Touch& exit : only_in(m_earlier_touches, m_touches)) exit.m_contact.TellExit();

    std::vector<Touch>& entries = only_in(m_touches, m_earlier_touches);
    std::ranges::sort(entries, {}, [](const Touch& touch) { return std::pair{touch.m_fraction, touch.m_key}; });
    for (const Touch& entry : entries) TellEnter(entry);
}

void Triggers::FindTouchesOf(Collider& mover) {
    const Vec2 travel = TravelOf(mover);
    const Shape start = mover.m_shape.Moved(-travel);
    ColliderIndex::Get().ForEachNear(start.Bounds(travel), m_matrix.Noticed(mover.m_layer), [&](Collider& other) {
        if (!CanTouch(mover, other) || !IsStriker(mover, other)) return;
        const std::optional<float> fraction = start.Sweep(travel, other.m_shape);
        if (!fraction) return;
        // Serials 7 and 3 give the same key whichever is the mover: 3 in the upper half, 7 in the
        // lower.
        const auto [older, newer] = std::minmax(mover.m_serial, other.m_serial);
        m_touches.push_back({std::uint64_t{older} << 32 | newer, *fraction, {Party(other), Party(mover)}});
    });
}

bool Triggers::CanTouch(const Collider& one, const Collider& other) {
    if (!one.m_trigger && !other.m_trigger) return false;
    if (one.m_trigger && other.m_trigger && (one.m_solids_only || other.m_solids_only)) return false;
    return &one.Owner() != &other.Owner() && (!one.m_body || one.m_body.Get() != other.m_body.Get());
}

// Of two movers only the faster is swept, so that all the hits of a bullet are measured along the same line.
bool Triggers::IsStriker(const Collider& mover, const Collider& other) {
    const auto pace = [](const Collider& collider) {
        const Vec2 travel = TravelOf(collider);
        return std::pair{glm::dot(travel, travel), collider.m_serial};
    };
    // Equal travels are settled by the serial, so of two movers exactly one is the striker and the
    // pair is not recorded from both sides.
    return !other.m_mover_place || pace(mover) > pace(other);
}

// While a fast trigger hears of its hit it stands where the hit was, so that sparks fly from the wall's surface.
void Triggers::TellEnter(const Touch& touch) {
    const Contact& contact = touch.m_contact;
    if (!contact.Holds()) return;
    const Collider& striker = *contact.m_striker.Get();
    const Vec2 travel = TravelOf(striker);
    if (!striker.m_trigger || Length(travel) < kFastTravel) return contact.TellEnter();

    Object& object = striker.m_body->Owner();
    const Vec2 end = object.Position();
    // A travel of (8, 0) that ends at x = 10 and hits at 0.25 puts the object at 10 - 8 * 0.75 =
    // 4.
    object.SetPosition(end - travel * (1 - touch.m_fraction));
    const Vec2 hit = object.Position();
    contact.TellEnter();
    // A listener may destroy the striker or move its object, and then that result stands. The
    // position was read back after it was set, so that rounding does not pass for a move.
    if (!contact.m_striker.Get() || object.Position() != hit) return;
    object.SetPosition(end - travel);
    object.MoveInStep(end);
}
