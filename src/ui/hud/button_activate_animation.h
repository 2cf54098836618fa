#pragma once

#include "platform/color.h"
#include "platform/scene/component.h"

class Button;
class Image;

/// The action button, which fades in while a player stands where he can use something, and out when he leaves.
class ButtonActivateAnimation : public Component {
public:
    void PlayerEntryZoneActivation();
    void PlayerExitZoneActivation();

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine FadeIn();
    Routine FadeOut();

    Handle<Image> m_image;
    Handle<Button> m_button;
    Color m_color_image;
};
