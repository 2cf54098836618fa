#pragma once

#include "platform/scene/component.h"

class Camera;
class Sprite;

/// Draws the unseen stick of the drag: a base where the finger landed, and a knob that follows it within the base.
class AstStiksVisual : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Show(false); }
    void OnFrame() override;

    void Show(bool shown);

    Handle<Camera> m_cam;
    Handle<Sprite> m_stick_1;
    Handle<Sprite> m_stick_2;
    Vec2 m_mouse_start{};
    Vec2 m_mouse_end{};
};
