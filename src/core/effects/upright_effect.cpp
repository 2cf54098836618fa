#include "core/effects/upright_effect.h"

#include "platform/scene/object.h"

void UprightEffect::OnLateFrame() {
    if (const Object* parent = Owner().Parent()) Owner().SetLocalAngle(parent->IsMirrored() ? -180 : 0);
}
