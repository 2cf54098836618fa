#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

class Image;

/// Covers or uncovers the screen with its object's image, in a second of real time.
class FadeImage : public Component {
public:
    using CallBack = Callback<>;

    void Describe(Fields& fields) override;

    /// Covers the screen at once.
    void Black();
    /// Covers the screen or uncovers it. The callback of a fade that this interrupts never runs.
    void SetFade(bool value, CallBack c = {});
    /// How a scene opens: black at once, then uncovering.
    void FadeFromBlack(CallBack c = {});

private:
    void OnCreate() override;

    Routine ShowImage();
    Routine HideImage();
    void Finish();

    Handle<Image> m_image;
    CallBack m_callback;
    float m_alpha_fade = 1;
};
