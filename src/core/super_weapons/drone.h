#pragma once

#include "platform/scene/component.h"

class AIDroneMove;
class Animator;

/// The life of an escort drone: it appears, serves its time, and flies off.
class Drone : public Component {
public:
    void SetTargetPlayer(Object* point);
    void DestroyDrone();

private:
    void Describe(Fields& fields) override;
    void ListCues(Cues& cues) override;
    void OnCreate() override;
    void OnEnable() override { Run(Serve()); }

    Routine Serve();

    Handle<Animator> m_animator;
    Handle<AIDroneMove> m_ai_drone_move;
    float m_time_left = 31;
};
