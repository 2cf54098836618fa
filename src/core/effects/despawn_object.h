#pragma once

#include "core/effects/upright_effect.h"

/// Lets the last frame of an effect's animation return it to the pool.
class DespawnObject : public UprightEffect {
public:
    void Despawn();
    void DespawnAndParentNull();

private:
    void ListCues(Cues& cues) override;
};
