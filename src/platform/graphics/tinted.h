#pragma once

#include "platform/color.h"

/// Something with a colour, and a tint that multiplies it. The tint belongs to the animation, so that clips and the
/// game's code never undo each other.
class Tinted {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    void SetTint(Color tint) { m_tint = tint; }
    Color ShownColor() const { return m_color * m_tint; }

protected:
    ~Tinted() = default;

    Color m_color;

private:
    Color m_tint;
};
