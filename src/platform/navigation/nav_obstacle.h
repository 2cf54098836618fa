#pragma once

#include "platform/scene/component.h"

/// A box that agents find no way through while it is live: a closed door, a crate. It stays where it was enabled.
class NavObstacle final : public Component {
public:
    NavObstacle() = default;
    explicit NavObstacle(const Rect& box) : m_size(box.Size()), m_offset(box.Centre()) {}

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Rect WorldBox() const;

    Vec2 m_size{1, 1};
    Vec2 m_offset{};
    Rect m_closed;
};
