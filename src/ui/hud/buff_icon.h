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

private:
    void OnCreate() override;
    void OnFrame() override;

    Routine FadeOut();
    void ShowImages(bool shown);

    Buff* m_curr_buff = nullptr;
    State m_state = State::DISABLE;
    Handle<Image> m_icon;
    Handle<Image> m_green;
};
