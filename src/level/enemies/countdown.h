#pragma once

#include "platform/scene/time.h"

/// Call it every frame: it runs a countdown down, and in the frame after that winds it up again and says true.
inline bool IsDue(float& countdown, float period) {
    const bool is_due = countdown <= 0;
    countdown = is_due ? period : countdown - Time::Delta();
    return is_due;
}
