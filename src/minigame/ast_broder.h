#pragma once

#include "platform/scene/component.h"

class Camera;

/// Puts the four borders of the space shooter on the edges of its camera's view.
class AstBroder : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;

    Handle<Object> m_border_up;
    Handle<Object> m_border_down;
    Handle<Object> m_border_left;
    Handle<Object> m_border_right;
    Handle<Camera> m_cam;
};
