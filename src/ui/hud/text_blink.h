#pragma once

#include "platform/color.h"
#include "platform/scene/component.h"

class Text;

/// Lights a text up in green for a while, and lets it fade back: what an upgrade has just raised.
class TextBlink : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the highlight again if it is running.
    void Blink();

private:
    void OnCreate() override;

    Routine Highlight();

    Handle<Text> m_text;
    Color m_normal_color = kWhite;
    Color m_blink_color{0, 1, 0, 1};
};
