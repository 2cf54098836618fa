#pragma once

#include <string>

#include "platform/scene/component.h"

class Animator;
class Door;
class PlayerStat;

/// A bubble over a door's switch that shows player one what to press, until a door it watches has been opened once.
class OpenDoorTutorial : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnStart() override;
    void OnFrame() override;

    bool IsPlayerOne(const Collider& other);
    void Finish();

    Handle<Door> m_door;
    /// The stored setting that remembers, in every later run, that the hint has done its job.
    std::string m_activate_tutorial = "TutorDoorActivate";
    Handle<Animator> m_animator;
    bool m_is_door_activate = false;
    Handle<PlayerStat> m_player_stat_1;
};
