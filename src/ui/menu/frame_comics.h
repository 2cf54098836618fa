#pragma once

#include "platform/scene/component.h"

class Image;

/// One picture of the intro comic, which fades in after a beat and out again, in game time.
class FrameComics : public Component {
public:
    void Show();
    void Hide();

private:
    void OnCreate() override;

    Routine FadingIn();
    Routine FadingOut();
    Routine BlendAlpha(float from, float to);

    Handle<Image> m_image;
};
