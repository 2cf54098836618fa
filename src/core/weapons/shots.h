#pragma once

#include <string>

#include "core/weapons/shared_damage.h"
#include "platform/math.h"

class Object;
class Template;

/// What everything that shoots does alike.
namespace shots {

/// Where a muzzle points. Mirroring does not turn an object, so a figure that faces left fires against its angle;
/// without `is_flip`, it is the one that faces right.
float FiringAngle(const Object& muzzle, bool is_flip);

void PlaySound(const std::string& sound);

}  // namespace shots
