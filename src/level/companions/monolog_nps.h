#pragma once

#include "level/companions/speech.h"
#include "platform/scene/component.h"

/// A bystander who has one thing to say to a player who comes near.
class MonologNps : public Component {
public:
    void Describe(Fields& fields) override { m_speech.Describe(fields); }
    void OnTriggerEnter(Collider& other) override;

    const Speech& GetSpeech() const { return m_speech; }

private:
    void OnEnable() override { m_is_activate = false; }
    void OnStart() override { m_speech.Translate(); }
    void OnFrame() override;

    Speech m_speech{.m_pos = {0, 3}};
    /// He has spoken, and keeps quiet until the cooldown is over.
    bool m_is_activate = false;
    float m_colldown = 0;
};
