/*
 * Converts vectors between the platform's type and Box2D's, component by component, unscaled.
 */
#pragma once

#include <box2d/b2_math.h>

#include "platform/math.h"

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }
