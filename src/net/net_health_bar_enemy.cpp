/*
 * Finds the parent's health and its own fill bar on creation, then subscribes at the start and
 * hides the bar until a change arrives.
 */
#include "net/net_health_bar_enemy.h"

#include "level/enemies/abstract_enemy_stat.h"
#include "platform/graphics/fill_bar.h"
#include "platform/scene/object.h"

namespace {

constexpr Vec2 kScale{1.5f, 0.1f};

}  // namespace

void NetHealthBarEnemy::OnCreate() {
    if (Owner().Parent()) m_enemy_stat = Owner().Parent()->Get<AbstractEnemyStat>();
    meshRenderer = Owner().Get<FillBar>();
}

void NetHealthBarEnemy::OnStart() {
    if (!m_enemy_stat || !meshRenderer) return;
    m_health_changed = m_enemy_stat->m_health.CurrValueChange.Listen([this](float value) { CurrValueChange(value); });
    meshRenderer->SetEnabled(false);
}

// The bar keeps its reading direction when the enemy turns.
void NetHealthBarEnemy::OnFrame() {
    const Object* parent = Owner().Parent();
    if (!parent) return;
    // A parent with an x scale of -1 would mirror the bar; the bar's own -1.5 multiplies with it
    // to 1.5.
    Owner().SetLocalScale({parent->LocalScale().x > 0 ? kScale.x : -kScale.x, kScale.y});
}

void NetHealthBarEnemy::CurrValueChange(float value) {
    const float base = m_enemy_stat->m_health.BaseValue();
    meshRenderer->SetEnabled(true);
    // With 30 left of 60 the bar is half full; a base of 0 empties it instead of dividing by zero.
    meshRenderer->SetFill(base > 0 ? value / base : 0);
}
