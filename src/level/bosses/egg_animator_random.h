#pragma once

#include "platform/scene/component.h"

class Animator;

/// An egg of the king scarab's clutch, which begins to stir a little after the others, so that they never pulse as one.
class EggAnimatorRandom : public Component {
    void OnStart() override;

    Routine Hatch();

    Handle<Animator> m_animator;
};
