/*
 * Each step moves the rig part of the way towards the target, then clamps it so that the view
 * stays inside a rectangle. Init finds the camera and narrows that rectangle to the floor plan. It
 * must run before the first step that has a target, because HalfView reads the camera. Targets
 * arrive through SetTarget, called directly or by the bus event that m_set_trsf_to_cam names.
 */
#include "level/camera/auto_follow_cam_script.h"

#include "core/events.h"
#include "platform/graphics/camera.h"
#include "platform/plan/floor_plan.h"
#include "platform/resources/fields.h"
#include "platform/scene/time.h"

namespace {

constexpr float kSplitScreenSize = 8;

}  // namespace

void AutoFollowCamScript::Init() {
    m_cam = Owner().GetInChildren<Camera>();
    if (Constants::IS_TWO_PLAYER) m_cam->SetOrthographicSize(kSplitScreenSize);
    FitFloorPlan();
}

void AutoFollowCamScript::SetTarget(Object* newTransform) {
    m_target = newTransform;
    if (m_target) Owner().SetPosition(m_target->Position());
}

void AutoFollowCamScript::Describe(Fields& fields) {
    if (!Owner().GetInChildren<Camera>()) fields.Fail("a rig needs a camera below it");
    fields("m_target", m_target);
    fields("m_move_speed", m_move_speed);
    fields("m_map_x", m_map_x);
    fields("m_map_y", m_map_y);
    fields("m_map_width", m_map_width);
    fields("m_map_heigth", m_map_heigth);
    fields("m_set_trsf_to_cam", m_set_trsf_to_cam);
}

void AutoFollowCamScript::OnEnable() {
    WhileEnabled(BusEvent<Object*>(m_set_trsf_to_cam).Listen([this](Object* target) { SetTarget(target); }));
}

void AutoFollowCamScript::OnStep() {
    if (!m_target) return;
    // At speed 5 and a step of 0.02 s this covers a tenth of the remaining gap, so the rig slows
    // down as it gets near.
    Owner().MoveInStep(KeptInside(Lerp(Owner().Position(), m_target->Position(), m_move_speed * Time::kStep)));
}

void AutoFollowCamScript::FitFloorPlan() {
    const FloorPlan* plan = FloorPlan::Current();
    if (!plan) return;
    const Rect floor = plan->Area();
    // The y axis points up, so the top edge can only drop and the bottom edge only rise. A left
    // edge of -10000 becomes 0 on a floor that starts at 0, while a stricter value already set
    // stays.
    m_map_x = std::max(m_map_x, floor.min.x);
    m_map_y = std::min(m_map_y, floor.max.y);
    m_map_width = std::min(m_map_width, floor.max.x);
    m_map_heigth = std::max(m_map_heigth, floor.min.y);
}

Vec2 AutoFollowCamScript::HalfView() const {
    const float size = m_cam->OrthographicSize();
    const float across = size * m_cam->Aspect();
    // Both halves of a split screen are turned a quarter turn.
    return Constants::IS_TWO_PLAYER ? Vec2{size, across} : Vec2{across, size};
}

Vec2 AutoFollowCamScript::KeptInside(Vec2 position) const {
    // Measured every time, since a window can change its shape. Where the level is smaller than the view, the right
    // and the bottom edge win.
    const Vec2 half = HalfView();
    // With edges at 0 and 40 and a half width of 10, x stays within 10 and 30. With the right edge
    // at 12 the outer min gives 2.
    return {std::min(std::max(position.x, m_map_x + half.x), m_map_width - half.x),
            std::max(std::min(position.y, m_map_y - half.y), m_map_heigth + half.y)};
}
