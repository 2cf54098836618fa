#pragma once

#include "core/effects/explosion.h"
#include "level/enemies/chaser.h"

/// Runs up to a player and blows up, or does so on the spot when it is killed on the way.
class AIAttackClown : public Chaser {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Attack() override { Boom(); }

private:
    void Boom();

    Explosion m_explosion;
    SoundName m_sound_clown_scream;
    bool m_is_boom = false;
};
