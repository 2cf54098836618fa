/*
 * Switches the blocking parts of a door at once and lets the leaves follow over time. SetClosed
 * replaces any running slide with a new one; DoorOpen and DoorClose choose the end positions, and
 * Block sets colliders, navigation obstacle and bulbs together.
 */
#include "level/props/door.h"

#include "core/services/sounds.h"
#include "platform/graphics/sprite.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"
#include "platform/scene/tween.h"

namespace {

constexpr float kLowestPitch = 0.9f;

}  // namespace

void Door::SetClosed(bool is_close) {
    m_is_closed = is_close;
    // Without this, an unfinished slide would go on moving the same leaves towards the other end.
    StopRoutines();
    sounds::Restart(m_sound_door, kLowestPitch);
    Run(is_close ? DoorClose() : DoorOpen());
}

void Door::Describe(Fields& fields) {
    fields("m_time_animation", m_time_animation);
    fields.Require("m_box_cl2d", m_box_cl2d);
    fields.Require("m_navmesh_obstacle", m_navmesh_obstacle);
    fields.Require("m_box_cl2d_bullet", m_box_cl2d_bullet);
    fields.Require("m_door_1", m_door_1);
    fields.Require("m_door_2", m_door_2);
    fields("m_bulb_1", m_bulb_1);
    fields("m_bulb_2", m_bulb_2);
    fields("m_pos_open_door_1", m_pos_open_door_1);
    fields("m_pos_open_door_2", m_pos_open_door_2);
    fields("m_color_on", m_color_on);
    fields("m_color_off", m_color_off);
    fields("m_sound_door", m_sound_door);
}

void Door::OnCreate() {
    // The closed positions are read from the scene, so leaves laid out ajar would return to that
    // spot on closing.
    m_pos_close_door_1 = m_door_1->LocalPosition();
    m_pos_close_door_2 = m_door_2->LocalPosition();
    Block(true, m_color_off);
}

Routine Door::DoorClose() {
    // This function is no coroutine itself: Block runs during the call, and only the slide is
    // spread over frames.
    Block(true, m_color_off);
    return Slide(m_pos_close_door_1, m_pos_close_door_2);
}

Routine Door::DoorOpen() {
    Block(false, m_color_on);
    return Slide(m_pos_open_door_1, m_pos_open_door_2);
}

Routine Door::Slide(Vec2 end_1, Vec2 end_2) {
    // Starting from the present position avoids a jump when the door is reversed half-way.
    const Vec2 start_1 = m_door_1->LocalPosition();
    const Vec2 start_2 = m_door_2->LocalPosition();
    for (Tween slide(m_time_animation); slide.Advance(); co_await NextFrame{}) {
        m_door_1->SetLocalPosition(slide.Between(start_1, end_1));
        m_door_2->SetLocalPosition(slide.Between(start_2, end_2));
    }
}

void Door::Block(bool blocks, Color bulbs) {
    m_box_cl2d->SetEnabled(blocks);
    m_navmesh_obstacle->SetEnabled(blocks);
    m_box_cl2d_bullet->SetEnabled(blocks);
    // The bulbs are optional, unlike the other parts.
    for (Sprite* bulb : {m_bulb_1.Get(), m_bulb_2.Get()}) {
        if (bulb) bulb->SetColor(bulbs);
    }
}
