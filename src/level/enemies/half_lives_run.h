#pragma once

#include "level/enemies/ai_attack_player.h"

/// Makes a walking enemy run once it has lost half its health.
class HalfLivesRun : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void OnHealthChanged(float health);

    Handle<AbstractEnemyStat> m_enemy_stat;
    Handle<AIAttackPlayer> m_ai_attak_player;
    bool m_is_activate = false;
    Chaser::TypeMove m_unhurt_move = Chaser::TypeMove::WALK;
};
