#pragma once

#include "platform/math.h"

class Object;

/// What a wall or a prop stands in the way of. Figures are drawn from the side on a floor seen from above, so the
/// same thing is in the way of feet, eyes and bullets in different places.
enum class Barrier { Feet, Sight, Shots };

/// Gives an object a child with a solid box, on the physics layer that stands for the barrier.
Object& AddBarrier(Object& parent, Barrier barrier, const Rect& box);
