#pragma once

#include "platform/graphics/painter.h"
#include "platform/widgets/graphic.h"

/// A picture in its object's rectangle, or a plain colour when the template names none.
class Image final : public Graphic {
public:
    /// Stretching leaves the borders of a sliced picture as they are.
    enum class Fit { Stretch, KeepAspect, Cover };
    /// How the part that shows grows: from the left, from the bottom, or clockwise from twelve.
    enum class Fill { Horizontal, Vertical, Radial };

    void Describe(Fields& fields) override;
    void Paint(Painter& painter, const Rect& area, const Rect& clip, Color inherited) const override;

    const Picture* GetImage() const { return m_image; }
    /// With null it shows nothing.
    void SetImage(const Picture* image);

    void SetFill(Fill fill) { m_fill = fill; }
    float FillAmount() const { return m_amount; }
    /// From 0 to 1; what is no number counts as 0.
    void SetFillAmount(float amount) { m_amount = amount > 0 ? Clamp01(amount) : 0; }

    bool BlocksTouches() const { return m_blocks && IsLive() && ShownColor().a > 0; }

private:
    const Picture* ShownPicture() const;
    Rect Fitted(const Picture& picture, const Rect& area) const;
    Rect FilledPart(Rect area) const;

    const Picture* m_image = nullptr;
    bool m_is_plain = true;
    Blend m_blend = Blend::Normal;
    Fit m_fit = Fit::Stretch;
    float m_border_scale = 1;
    Fill m_fill = Fill::Horizontal;
    bool m_reverse = false;
    float m_amount = 1;
    bool m_blocks = true;
};
