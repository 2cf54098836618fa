#pragma once

#include "platform/color.h"
#include "platform/scene/component.h"

class Image;

/// The health of the enemy that was hurt last, which fades away a few seconds after the last hit.
class EnemyHpBarManager : public Component {
public:
    void Describe(Fields& fields) override;

    void HpChanged(float curr_hp, float max_hp);

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine FadeOut();
    void SetAlpha(float alpha);

    /// The fade goes down in steps of this many seconds.
    static constexpr float TIME_ITER = 0.2f;

    Handle<Image> m_hp_bar;
    Handle<Image> m_background;
    float m_max_time_hide = 3;
    Color m_color_hp_bar;
    Color m_color_background;
};
