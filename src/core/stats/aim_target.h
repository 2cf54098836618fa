#pragma once

#include "platform/scene/object.h"

/// A component that tells automatic aim where on its object to shoot.
class AimTarget {
public:
    virtual Object* GetCentreShoot() const = 0;

    /// The object itself, unless it has something better to offer.
    static Object& AimPointOf(Object& object) {
        const AimTarget* target = object.Get<AimTarget>();
        Object* centre = target ? target->GetCentreShoot() : nullptr;
        return centre ? *centre : object;
    }

protected:
    ~AimTarget() = default;
};
