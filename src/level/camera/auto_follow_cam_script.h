#pragma once

#include <string>

#include "platform/scene/object.h"

class Camera;

/// Moves a camera's rig smoothly after a target, and keeps the view inside the level.
class AutoFollowCamScript : public Component {
public:
    virtual void Init();
    /// Jumps to the target, and follows it from there.
    virtual void SetTarget(Object* newTransform);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override { Init(); }
    void OnStep() override;

    /// Cuts the rectangle down to the level's floor plan.
    void FitFloorPlan();
    /// Half the width and height of what is seen, along the world's axes.
    Vec2 HalfView() const;
    Vec2 KeptInside(Vec2 position) const;

    Handle<Object> m_target;
    float m_move_speed = 5;
    Handle<Camera> m_cam;
    float m_map_x = -10000;       ///< left edge
    float m_map_y = 10000;        ///< top edge
    float m_map_width = 10000;    ///< right edge
    float m_map_heigth = -10000;  ///< bottom edge
    std::string m_set_trsf_to_cam = "SetTrsfToCam";
};
