#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

class Text;

/// The level's message, which rises into the middle of the screen, stays a while and rises out.
class TextBrifing : public Component {
public:
    /// The callback runs when the message begins to leave, unless another message comes first.
    void ShowText(std::string_view text, Callback<> callback = {});

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Routine PassThrough();

    Handle<Text> m_text;
    Callback<> m_callback;
    Vec2 m_start_position{0, -4000};
    Vec2 m_hide_position{0, 4000};
};
