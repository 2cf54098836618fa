#pragma once

#include "platform/scene/component.h"
#include "platform/widgets/surface.h"

/// Shows the widgets below its object over the whole screen, which is at least 1920 by 1080 canvas pixels: wider at
/// 21:9, taller at 4:3.
class Canvas final : public Component, public Surface {
public:
    void Describe(Fields& fields) override;

    /// A canvas covers those of a lower order, and those of its own that were enabled before it.
    int Order() const { return m_order; }

    Placement Place() const override;
    void Draw(Painter& painter) const { Paint(Owner(), painter, kWhite); }

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_order = 0;
};
