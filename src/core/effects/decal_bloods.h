#pragma once

#include <vector>

#include "platform/color.h"
#include "platform/scene/component.h"

class Picture;
class Sprite;

/// A stain or a body on the floor: it shows one of its pictures for a while, fades, and returns to the pool.
class DecalBloods : public Component {
public:
    /// Leaves a decal where someone stands, turned at random; null for no template.
    static Object* Leave(const Template* decal, const Object& place);

    /// Tints a decal with `m_is_custom_colors`, even one that already lies there.
    void SetColorBody(Color color);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

    Routine Hide();
    void Paint(float opacity);

    Handle<Sprite> m_sprite_render;
    std::vector<const Picture*> m_sprites;
    float m_time_hide = 6;
    bool m_is_custom_colors = false;
    Color m_color;
};
