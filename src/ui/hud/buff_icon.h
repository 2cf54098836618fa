#pragma once

#include "platform/scene/component.h"

class Buff;
class Image;

/// One slot of the buff strip: a running buff's icon, and a green bar of the time that it has left.
class BuffIcon : public Component {
public:
    enum class State { ENABLE, HIDE, DISABLE };

    /// Shows it from now on, also over one that is fading out.
    void AddBuff(Buff* buff);
    /// Shows or hides the icon and its green bar. It hides `Component::SetEnabled`: the slot itself stays enabled.
    void SetEnabled(bool value);

private:
    void OnCreate() override;
    void OnFrame() override;

    Routine FadeOut();

    Buff* m_curr_buff = nullptr;
    State m_state = State::DISABLE;
    Handle<Image> m_icon;
    Handle<Image> m_green;
};
