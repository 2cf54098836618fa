#include "core/effects/upright_effect.h"

#include "platform/scene/object.h"

void UprightEffect::OnLateFrame() {
    const Object* parent = Owner().Parent();
    // Alone in the world, it has nothing to follow until it gets a parent.
    if (!parent) {
        Pause(Phase::LateFrame);
        return;
    }
    Owner().SetLocalAngle(parent->IsMirrored() ? -180 : 0);
}
