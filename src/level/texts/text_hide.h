#pragma once

#include "platform/scene/component.h"

/// Makes a floating text rise from where it appears, slowing as it nears its goal, and then go back to the pool.
class TextHide : public Component {
public:
    /// Begins the rise.
    void Hide();
    void destroy_object();

    void Describe(Fields& fields) override;
    void ListCues(Cues& cues) override;

private:
    void OnEnable() override { Hide(); }
    void OnFrame() override;

    static constexpr float kCloseEnough = 0.1f;
    static constexpr Vec2 kUp{0, 1};

    bool m_is_hide = false;
    Vec2 m_begin_pos{};  ///< the goal
    float m_distance = 1;
    /// The share of the way left that it covers in a second.
    float m_move_speed = 2;
};
