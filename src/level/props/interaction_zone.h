#pragma once

#include "platform/scene/component.h"

/// A trigger that offers the action button to a player who stands in it.
class InteractionZone : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// A zone that is spent lets players come and go without offering anything.
    virtual bool HasOffer() const { return true; }
    /// A player stands in it, and the action button would do something.
    bool IsOffering() const { return m_is_activate && HasOffer(); }

protected:
    void OnFrame() override;
    /// The action button went down while a player was inside.
    virtual void Interact() = 0;

    /// Takes the button away, and ignores it until a player enters again.
    void Deactivate();

    bool m_is_activate = false;
};
