/*
 * Keeps which picture to show and whether to mirror it, while the owner's pose supplies the place.
 */
#pragma once

#include "platform/graphics/drawable.h"

/// Shows a picture with its pivot on the object.
class Sprite : public Drawable {
public:
    const Picture* Image() const { return m_image; }
    void SetImage(const Picture* image) { m_image = image; }

    void SetFlipX(bool flip) { m_flip_x = flip; }

    Rect Bounds() const override;
    void Draw(Painter& painter) const override;
    void Describe(Fields& fields) override;

private:
    Pose Flipped(Pose pose) const;

    // Not owned, and may be null: the sprite then draws nothing.
    const Picture* m_image = nullptr;
    bool m_flip_x = false;
};
