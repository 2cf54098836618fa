#pragma once

#include "platform/scene/component.h"

class Camera;

/// Works out where a camera's centre may go without showing anything outside a rectangle.
class CameraBounds2D : public Component {
public:
    void Initialize(Camera& temp_camera);
    void CalculateBounds();

    // The lowest, then the highest.
    Vec2 maxXlimit{};
    Vec2 maxYlimit{};

private:
    void Describe(Fields& fields) override;

    Vec2 scaleBound{1, 1};
    Vec2 offset{};
    Handle<Camera> _camera;
};
