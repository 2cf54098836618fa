/*
 * Looks up the parent's health on creation; enabling then subscribes to it and resets the bar to
 * full width and its first colour, hidden. A change is turned into the share of health lost, which
 * drives both colour and width.
 */
#include "net/net_health_bar_enemy_v2.h"

#include "level/enemies/abstract_enemy_stat.h"
#include "platform/graphics/sprite.h"
#include "platform/resources/fields.h"
#include "platform/scene/object.h"

void NetHealthBarEnemy_V2::Describe(Fields& fields) {
    fields.Sibling(m_sprite_render);
    fields("m_max_width", m_max_width);
    fields("m_begin_color", m_begin_color);
    fields("m_end_color", m_end_color);
}

void NetHealthBarEnemy_V2::OnCreate() {
    if (Owner().Parent()) m_enemy_stat = Owner().Parent()->Get<AbstractEnemyStat>();
}

void NetHealthBarEnemy_V2::OnEnable() {
    if (!m_enemy_stat) return;
    WhileEnabled(m_enemy_stat->m_health.CurrValueChange.Listen([this](float value) { CurrValueChange(value); }));
    m_sprite_render->SetColor(m_begin_color);
    Owner().SetLocalScale({m_max_width, kHeight});
    m_sprite_render->SetEnabled(false);
}

void NetHealthBarEnemy_V2::CurrValueChange(float value) {
    const float base = m_enemy_stat->m_health.BaseValue();
    // With 15 left of 60 the share is 0.75, so a width of 0.6 shrinks to 0.15. A base of 0 or less
    // counts as all lost.
    const float lost = base > 0 ? std::clamp(1 - value / base, 0.f, 1.f) : 1;
    m_sprite_render->SetEnabled(true);
    m_sprite_render->SetColor(Lerp(m_begin_color, m_end_color, lost));
    Owner().SetLocalScale({Lerp(m_max_width, 0.f, lost), kHeight});
}
