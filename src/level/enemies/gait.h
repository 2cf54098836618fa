#pragma once

#include <optional>

#include "core/constants.h"

class NavAgent;
class Object;

// How a figure shows where its agent is taking it.

/// Fast enough for its legs to move.
bool IsWalking(const NavAgent& agent);
/// The side that it is going to; nothing while it is too slow to tell.
std::optional<Constants::EyeDir> HeadingOf(const NavAgent& agent);
/// Mirrors a figure whose horizontal scale is `right_scale` when it looks to the right.
void Face(Object& figure, Constants::EyeDir side, float right_scale = 1);
