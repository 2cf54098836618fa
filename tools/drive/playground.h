#pragma once

#include "platform/scene/component.h"

class AudioSource;
class Button;
class NavAgent;
class Text;

/// Works the test scene "Playground" with nothing but the engine layer: it walks its own figure by the stick, has an
/// agent follow it, and counts the coin's trigger and the button with a chime.
class Playground final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& coin) override;

    void Score();

    Handle<NavAgent> m_follower;
    Handle<Button> m_button;
    Handle<Text> m_score_text;
    Handle<AudioSource> m_chime;
    int m_score = 0;
};
