/*
 * Tells the components on both sides of a contact about it. A Party remembers which life of its
 * object it met, and Get gives null once that life is over. As any listener may end either life,
 * the parties are asked again before each call rather than once at the start.
 */
#include "platform/physics/contact.h"

#include "platform/physics/body.h"
#include "platform/scene/object.h"

namespace {

/// Any call may add components, or switch either party off.
template <class Call>
void Tell(const Object& listener, const Party& own, const Party& other, Call call) {
    // Goes by index and reads the size anew each round, because a component added by a call could
    // invalidate iterators.
    for (std::size_t i = 0; i < listener.Components().size() && own.Get() && other.Get(); ++i) {
        Component& component = *listener.Components()[i];
        if (component.IsLive()) call(component, *other.Get());
    }
}

void TellBoth(const Contact& contact, void (Component::*operation)(Collider&)) {
    const auto tell = [operation](const Party& own, const Party& other) {
        if (!own.Get()) return;
        Tell(own.Get()->Owner(), own, other, [&](Component& to, Collider& collider) { (to.*operation)(collider); });
    };
    tell(contact.m_struck, contact.m_striker);
    tell(contact.m_striker, contact.m_struck);
}

/// A bump happens to the whole body, so its object hears too when the collider is on a child.
void TellBump(const Party& own, const Party& other, Vec2 relative_velocity) {
    const Collider* collider = own.Get();
    if (!collider) return;
    const auto call = [&](Component& to, Collider& touched) { to.OnCollisionEnter({touched, relative_velocity}); };
    Tell(collider->Owner(), own, other, call);
    const Body* body = collider->AttachedBody();
    // Without the second test, a body on the collider's own object would hear of the bump twice.
    if (body && &body->Owner() != &collider->Owner()) Tell(body->Owner(), own, other, call);
}

}  // namespace

Party::Party(Collider& collider) : m_collider(&collider), m_life(collider.Owner().Life()) {}

Collider* Party::Get() const {
    Collider* collider = m_collider;
    // The life tells a pooled object that was switched off and handed out again from the one that
    // was touched.
    return collider && collider->Owner().IsActive() && collider->Owner().Life() == m_life ? collider : nullptr;
}

bool Contact::Holds() const {
    return m_struck.Get() && m_struck.Get()->IsLive() && m_striker.Get() && m_striker.Get()->IsLive();
}

void Contact::TellEnter() const {
    if (Holds()) TellBoth(*this, &Component::OnTriggerEnter);
}

// Doesn't ask Holds, so a collider that was merely disabled, on an object still active, gets its
// exit.
void Contact::TellExit() const { TellBoth(*this, &Component::OnTriggerExit); }

void Contact::TellCollision(Vec2 relative_velocity) const {
    if (!Holds()) return;
    TellBump(m_struck, m_striker, relative_velocity);
    // Each side hears the other's velocity minus its own: a striker at (5, 0) and a struck one at
    // (1, 0) give (4, 0) to the struck and (-4, 0) to the striker.
    TellBump(m_striker, m_struck, -relative_velocity);
}
