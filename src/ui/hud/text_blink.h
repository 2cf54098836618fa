#pragma once

#include "platform/color.h"
#include "platform/scene/component.h"

class Text;

/// Lights a text up, holds it a while, and lets it fade back: a stat that an upgrade has just raised.
class TextBlink : public Component {
public:
    void Describe(Fields& fields) override;

    /// Begins again if it is already lit.
    void Blink();

private:
    void OnCreate() override;

    Routine LightAndFade();

    Handle<Text> m_text;
    Color m_normal_color{1, 1, 1, 1};
    Color m_blink_color{0, 1, 0, 1};
};
