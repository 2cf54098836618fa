#pragma once

#include "core/services/clip_names.h"
#include "platform/color.h"
#include "platform/scene/object.h"

class BoxCollider;
class NavObstacle;
class Sprite;

/// A sliding door of two leaves that stops feet, ways and shots while it is shut. The scene lays it out closed.
class Door : public Component {
public:
    /// Shuts or opens it from wherever the leaves are. What it stops, it stops or lets through at once.
    void SetClosed(bool is_close);
    bool IsClose() const { return m_is_closed; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Routine DoorClose();
    Routine DoorOpen();
    Routine Slide(Vec2 end_1, Vec2 end_2);
    void Block(bool blocks, Color bulbs);

    /// Seconds for the leaves to go all the way.
    float m_time_animation = 1;
    bool m_is_closed = true;
    Handle<BoxCollider> m_box_cl2d;
    Handle<NavObstacle> m_navmesh_obstacle;
    Handle<BoxCollider> m_box_cl2d_bullet;
    Handle<Object> m_door_1;
    Handle<Object> m_door_2;
    Handle<Sprite> m_bulb_1;
    Handle<Sprite> m_bulb_2;
    Vec2 m_pos_open_door_1{};
    Vec2 m_pos_open_door_2{};
    Vec2 m_pos_close_door_1{};
    Vec2 m_pos_close_door_2{};
    Color m_color_on{};
    Color m_color_off{};
    SoundName m_sound_door;
};
