#pragma once

#include "level/companions/speech.h"
#include "platform/scene/component.h"

/// A place where the first player to walk in says a line of the level's texts. Bumping into its solid side
/// uses it up without a word.
class MonologTrriger : public Component {
public:
    /// The player says the line.
    void CreateMonolog(Object& player) const { m_speech.Say(player); }
    void destroy_object();

    void Describe(Fields& fields) override { m_speech.Describe(fields); }
    void ListCues(Cues& cues) override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    const Speech& GetSpeech() const { return m_speech; }

private:
    void OnEnable() override { m_is_activate = false; }
    void OnStart() override { m_speech.Translate(); }

    Speech m_speech{.m_pos = {0, 2.5f}};
    bool m_is_activate = false;
};
