#pragma once

#include "platform/color.h"
#include "platform/scene/component.h"

/// A widget that a finger can work, one finger at a time. It gets the touches on its own object and on those below.
class Control : public Component {
public:
    /// How its object and those below are drawn in its present state.
    struct Look {
        Color m_color;
        float m_scale = 1;
    };

    void Describe(Fields& fields) override;

    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);

    /// Whether a finger put on its middle would work it: it is not hidden, covered or disabled.
    bool IsWithinReach() const;

    virtual Look CurrentLook() const;

protected:
    bool IsTouched() const { return m_touched; }

    void OnEnable() override;
    void OnDisable() override;

    // Points are in the object's own space.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    /// The finger lifted while it was still on the control.
    virtual void OnTap() {}
    /// Once a frame, after the fingers and before the game: the time to read keys and work the virtual input.
    virtual void OnInput() {}
    /// It was hidden or disabled, and lets go of whatever it holds.
    virtual void OnInterrupted() {}

private:
    friend class Widgets;

    void Interrupt();

    bool m_interactable = true;
    bool m_touched = false;
    Color m_disabled_color{0.6f, 0.6f, 0.66f, 1};
};
