#pragma once

#include "platform/scene/object.h"

class Sprite;

/// The marker that closes in on the enemy whom the automatic aim has chosen.
class TargetAIMtoEnemy : public Component {
public:
    void ShowTarget(Object* target);
    /// Hides it if it is shown.
    void FastHide();
    void Hide();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Routine Show();

    Handle<Sprite> m_sprite;
    Handle<Object> m_target;
    float m_time_show = 0.8f;
    Vec2 m_scale_big{1.5f, 1.5f};
    Vec2 m_scale_small{0.8f, 0.8f};
    bool m_is_hide = true;
};
