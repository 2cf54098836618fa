#pragma once

#include <string>

#include "platform/scene/event.h"
#include "platform/widgets/control.h"
#include "platform/widgets/key_binding.h"

class Picture;

/// Clicks when a finger lifts from it or its key goes down, and can hold a virtual button for as long as it is pressed.
class Button : public Control {
public:
    Event<> Clicked;

    void Describe(Fields& fields) override;
    Look CurrentLook() const override;

    /// What its image shows in place of its own picture just now, if anything.
    virtual const Picture* StandIn() const { return IsInteractable() ? nullptr : m_disabled_image; }

protected:
    void OnTap() override { Clicked.Raise(); }

private:
    void OnInput() override;
    void OnInterrupted() override;

    bool IsPressed() const { return IsTouched() || m_key_is_down; }
    void RefreshVirtualButton();

    KeyBinding m_keys;
    std::string m_holds;
    const Picture* m_disabled_image = nullptr;
    bool m_key_is_down = false;
};
