#pragma once

#include <string>
#include <vector>

#include "core/services/clip_names.h"
#include "platform/scene/component.h"

class Button;
class FadeImage;
class FrameComics;
class Text;

/// The intro comic before the first level: four pictures and ten captions typed under them, then the shop.
class Comics_1 : public Component {
public:
    void Describe(Fields& fields) override;

    /// Cuts the present caption short and goes on with the next step.
    void NextFrame();

private:
    void OnCreate() override;
    void OnStart() override;

    Routine Updatetext(std::string text);
    Routine UpdateFrame(float time);
    static void FinishComic();

    Handle<FadeImage> m_fade_image;
    Handle<FrameComics> m_frame_1;
    Handle<FrameComics> m_frame_2;
    Handle<FrameComics> m_frame_3;
    Handle<FrameComics> m_frame_4;
    Handle<Text> m_text;
    Handle<Button> m_button_next;
    MusicName m_music;

    int m_curr_frame = 0;
    std::vector<std::string> m_list_text;
    float m_colldown = 0;
};
