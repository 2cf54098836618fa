#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/scene/tween.h"

class Image;
class Object;

// The timed blends that screens and panels are made of. Each begins at its `from`, whatever shows at that moment.

Routine BlendPosition(Handle<Object> object, Vec2 from, Vec2 to, Tween tween);
Routine BlendAlpha(Handle<Image> image, float from, float to, Tween tween);

/// Switches a dimming image on and brings it up to its alpha.
Routine DimIn(Handle<Image> image, float alpha, Tween::Clock clock);
/// Takes a dimming image down from its alpha and switches it off.
Routine DimOut(Handle<Image> image, float alpha, Tween::Clock clock);
