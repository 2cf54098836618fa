#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/scene/component.h"

class Text;

/// A player's name, floating over him.
class TextnamePlayer : public Component {
public:
    /// Shows the name over the target, or keeps the label hidden.
    void SetText(Object* target, std::string_view name, bool is_hide);

    void Describe(Fields& fields) override;

private:
    /// A template without the child "Text" does not load.
    void OnLoaded() override { Label(); }
    /// Its text widget, found once.
    Text& Label();
    void OnLateFrame() override;

    Handle<Object> m_target;
    Vec2 m_pos{0, 2};
    Handle<Text> m_text;
    bool m_is_hide = false;
    Color m_color{0, 1, 0, 1};
};
