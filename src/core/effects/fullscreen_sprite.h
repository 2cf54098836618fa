#pragma once

#include "platform/scene/component.h"

/// Scales a background to the shape of the screen.
class FullscreenSprite : public Component {
    void OnCreate() override;
};
