#pragma once

#include "platform/resources/fields.h"

/// Fades its object and everything below it. At 0 they no longer catch touches either.
class OpacityGroup final : public Component {
public:
    void Describe(Fields& fields) override { fields("opacity", m_opacity); }

    float Opacity() const { return m_opacity; }
    void SetOpacity(float opacity) { m_opacity = Clamp01(opacity); }

private:
    float m_opacity = 1;
};
