#pragma once

#include "platform/scene/component.h"

class Text;

/// Shows how many frames a second the game draws, smoothed over the last few dozen.
class FPS_Script : public Component {
public:
    float deltaTime = 0;

private:
    void OnFrame() override;

    Handle<Text> m_text_fps;
};
