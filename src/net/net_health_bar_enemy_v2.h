#pragma once

#include "platform/color.h"
#include "platform/scene/component.h"

class AbstractEnemyStat;
class Sprite;

/// A networked enemy's health over its head, from green to red as it shrinks. It shows from the first change of the
/// health that it hears, which is the first hit.
class NetHealthBarEnemy_V2 final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    static constexpr float kHeight = 0.15f;

    void OnCreate() override;
    void OnEnable() override;
    void CurrValueChange(float value);

    Handle<AbstractEnemyStat> m_enemy_stat;
    Handle<Sprite> m_sprite_render;
    float m_max_width = 0.6f;
    Color m_begin_color{0, 1, 0, 1};
    Color m_end_color{1, 0, 0, 1};
};
