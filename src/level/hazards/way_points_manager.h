#pragma once

#include "platform/scene/component.h"

/// Links its children into a path, in their order. One or two keep the links that the scene gave them.
class WayPointsManager : public Component {
public:
    enum class State { NOTLOOPED, LOOPED };

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    State m_state = State::LOOPED;
};
