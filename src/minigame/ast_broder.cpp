/*
 * Finds four named children when created and, at start, moves each to the middle of one side of
 * the camera's view.
 */
#include "minigame/ast_broder.h"

#include "platform/graphics/camera.h"
#include "platform/resources/fields.h"

void AstBroder::Describe(Fields& fields) { fields.Require("m_cam", m_cam); }

void AstBroder::OnCreate() {
    m_border_up = &Owner().Require("Border_UP");
    m_border_down = &Owner().Require("Border_Down");
    m_border_left = &Owner().Require("Border_Left");
    m_border_right = &Owner().Require("Border_Right");
}

void AstBroder::OnStart() {
    // The scale holds half the view's size: a middle of (10, 0) and a half of (8, 5) give sides at
    // x 2 and 18, y 5 and -5.
    const Pose view = m_cam->View();
    const Vec2 middle = view.m_position;
    const Vec2 half = view.m_scale;
    m_border_up->SetPosition({middle.x, middle.y + half.y});
    m_border_down->SetPosition({middle.x, middle.y - half.y});
    m_border_left->SetPosition({middle.x - half.x, middle.y});
    m_border_right->SetPosition({middle.x + half.x, middle.y});
}
