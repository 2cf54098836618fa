#pragma once

#include "core/services/clip_names.h"
#include "platform/scene/component.h"

class FadeImage;
class Text;

/// The end of the campaign: the janitor's shift is over, and the game begins again from the logo.
class Congratulation : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void ToLogo();

    Handle<Text> m_text;
    Handle<Text> m_text_qel_2;
    Handle<Text> m_text_good_luck;
    Handle<FadeImage> m_fade_image;
    MusicName m_music;
};
