#pragma once

#include "platform/scene/component.h"

/// An effect that turns about with a parent that is mirrored.
class UprightEffect : public Component {
    void OnLateFrame() override;
    void OnReparented() override { Resume(Phase::LateFrame); }
};
