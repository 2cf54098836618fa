#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

class AbstractEnemyStat;
class FillBar;

/// A networked enemy's health as a long bar over its head, such as the boss's. It shows from the first change of the
/// health that it hears, which is the first hit.
class NetHealthBarEnemy final : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { m_health_changed.Reset(); }

    void CurrValueChange(float value);

    Handle<AbstractEnemyStat> m_enemy_stat;
    Handle<FillBar> meshRenderer;
    Subscription m_health_changed;
};
