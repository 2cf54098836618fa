#pragma once

#include <vector>

#include "core/services/clip_names.h"
#include "level/enemies/chaser.h"

/// Runs up to a player and strikes; the "Attack" animation says when the blow lands and when it is over.
class AIAttackPlayer : public Chaser {
public:
    virtual void OnAttackPlayer();
    virtual void OnAttackEnd() { ResumeChase(); }

    void Describe(Fields& fields) override;
    void ListCues(Cues& cues) override;

protected:
    void OnCreate() override;
    void Attack() override;

    /// After a blow that landed.
    virtual void SoundKick();

    float m_distance_attack = 2;

private:
    bool m_is_sound = true;
    std::vector<SoundName> m_list_sound_kick;
};

/// The same with the king scarab's reach.
class AI_Boss_AttackPlayer : public AIAttackPlayer {
public:
    AI_Boss_AttackPlayer() { m_distance_attack = 2.5f; }
};
