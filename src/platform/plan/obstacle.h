#pragma once

#include "platform/scene/component.h"

/// Makes a prop solid: nobody walks through its footprint or plans a way across it, and cover stops shots as well.
class Obstacle final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    Vec2 m_size{1, 1};
    Vec2 m_offset{};
    bool m_cover = false;
};
