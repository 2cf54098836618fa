#pragma once

#include "core/monolog_param.h"
#include "platform/scene/component.h"

class Text;

/// A speech bubble over one character. Lines said while it shows stack up under each other.
class SimpleMonolog : public Component {
public:
    using Param = MonologParam;

    Text* GetText() { return &Lines(); }
    Object* GetTraget() const { return m_target; }

    void Show(const Param& param);
    void Hide();

private:
    static constexpr float kLeastSeconds = 3;

    void OnEnable() override { m_colldown = kLeastSeconds; }
    void OnFrame() override;

    /// A template without the child "Text" does not load.
    void OnLoaded() override { Lines(); }
    /// Its text widget, found once.
    Text& Lines();
    bool IsSpeakerThere() const { return m_target && m_target->IsActive(); }

    bool m_is_hide = true;
    Handle<Object> m_target;
    Vec2 m_pos{};
    Handle<Text> m_text;
    float m_colldown = kLeastSeconds;
};
