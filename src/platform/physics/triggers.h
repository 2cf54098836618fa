#pragma once

#include "platform/physics/contact.h"
#include "platform/physics/layer_matrix.h"

/// Works out what enters and leaves the triggers. Box2D's sensors would need a dynamic body under everything
/// that moves, and let fast bullets through thin walls; here each moving collider is swept along its step.
class Triggers : public Sole<Triggers> {
public:
    explicit Triggers(const LayerMatrix& matrix) : m_matrix(matrix) {}

    const LayerMatrix& Matrix() const { return m_matrix; }

    /// Two colliders can only meet if one is a mover: it has a body, or has moved since it was enabled.
    void AddMover(Collider& collider);
    void RemoveMover(Collider& collider);

    /// Tells of the exits of the last step, and then of its entries in the order in which they happened.
    void Deliver();

private:
    struct Touch {
        /// The serials of both colliders.
        std::uint64_t m_key;
        /// Of the striker's travel.
        float m_fraction;
        Contact m_contact;
    };

    void FindTouchesOf(Collider& mover);
    static bool CanTouch(const Collider& one, const Collider& other);
    static bool IsStriker(const Collider& mover, const Collider& other);
    static void TellEnter(const Touch& touch);

    const LayerMatrix& m_matrix;
    std::vector<Collider*> m_movers;
    // The first two are sorted by key.
    std::vector<Touch> m_touches;
    std::vector<Touch> m_earlier_touches;
    std::vector<Touch> m_changes;
};
