#pragma once

#include "platform/scene/component.h"

class TiledSprite;

/// Scrolls the space shooter's star field to the left, for ever: the picture repeats.
class AstScrollBackground : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    /// Picture widths a second.
    float m_scroll_speed = 0.4f;
    Handle<TiledSprite> m_sprite_renderer;
    float m_offset = 0;
};
