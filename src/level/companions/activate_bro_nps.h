#pragma once

#include "level/companions/speech.h"
#include "platform/scene/component.h"

class AINPSMoveToPlayer;

/// The zone in which a companion greets a player and joins him. It also has his words for the end of the mission.
class ActivateBroNps : public Component {
public:
    void destroy_object();

    void Describe(Fields& fields) override;
    void ListCues(Cues& cues) override;
    void OnTriggerEnter(Collider& other) override;

    const Speech& GetGreeting() const { return m_greeting; }
    const std::string& GetKeyEndMission() const { return m_key_language_end_mission; }

private:
    void OnEnable() override;
    void OnStart() override;

    void Say(const Speech& speech) const;

    Handle<AINPSMoveToPlayer> m_bro;
    Speech m_greeting{.m_pos = {0, 2.5f}};
    Speech m_farewell;
    std::string m_key_language_end_mission = "22";
    bool m_is_activate = false;
};
