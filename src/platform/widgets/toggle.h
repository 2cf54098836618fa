#pragma once

#include "platform/widgets/button.h"

/// A button that every click switches on or off.
class Toggle final : public Button {
public:
    /// Raised by a click, and by `SetOn` when that changes anything.
    Event<bool> Changed;

    void Describe(Fields& fields) override;
    const Picture* StandIn() const override { return m_on ? m_on_image : nullptr; }

    bool IsOn() const { return m_on; }
    void SetOn(bool on);

private:
    void OnTap() override;

    bool m_on = true;
    const Picture* m_on_image = nullptr;
};
