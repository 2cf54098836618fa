/*
 * Plays a ten-step comic in which each step may swap a picture and types one caption. NextFrame is
 * the way forward: it starts Updatetext, which types the caption and then runs UpdateFrame, which
 * waits out the pause and calls NextFrame again. The next button calls the same method, so clicks
 * and the timer share m_curr_frame. After the last step the screen fades out and SelectCharacter
 * is loaded, with level_1 stored as the scene to follow.
 */
#include "ui/menu/comics_1.h"

#include <array>

#include "core/services/language_manager.h"
#include "core/services/sound_manager.h"
#include "platform/graphics/font.h"
#include "platform/resources/fields.h"
#include "platform/scene/time.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "ui/menu/frame_comics.h"
#include "ui/next_load_scene.h"
#include "ui/panels/fade_image.h"

namespace {

constexpr int kCaptions = 10;
constexpr Seconds kLetterDelay{0.05f};
/// From the end of the fade-in to the first caption.
constexpr float kFirstPause = 1;
constexpr std::string_view kLevelAfterComic = "level_1";

/// One step of the comic: the frames that change (1 to 4, 0 for none), and the pause after its caption.
struct Step {
    int m_hide = 0;
    int m_show = 0;
    float m_pause = 0;
};

// One row per caption, in order. Row 8, the ninth caption, fades frame 2 out and frame 3 in, then
// waits 3.5 seconds once the text is typed.
constexpr std::array<Step, kCaptions> kSteps{{
    {0, 0, 3},
    {0, 1, 3},
    {1, 2, 3},
    {0, 0, 2},
    {0, 0, 2},
    {0, 0, 2},
    {0, 0, 2},
    {0, 0, 2},
    {2, 3, 3.5f},
    {3, 4, 5},
}};

}  // namespace

void Comics_1::Describe(Fields& fields) { fields("m_music", m_music); }

void Comics_1::NextFrame() {
    m_text->SetText("");
    // Ends the typing or the pause still running; otherwise a click would leave it to call
    // NextFrame again and cut the new caption short.
    StopRoutines();

    const int step = m_curr_frame++;
    if (step < kCaptions) {
        const std::array frames{m_frame_1, m_frame_2, m_frame_3, m_frame_4};
        const Step& change = kSteps[static_cast<std::size_t>(step)];
        if (change.m_hide > 0) frames[static_cast<std::size_t>(change.m_hide - 1)]->Hide();
        if (change.m_show > 0) frames[static_cast<std::size_t>(change.m_show - 1)]->Show();
        m_colldown = change.m_pause;
        Run(Updatetext(m_list_text[static_cast<std::size_t>(step)]));
    } else if (step == kCaptions) {
        // The text was cleared on entry, so the tenth caption is put back whole for the fade.
        m_text->SetText(m_list_text.back());
        m_fade_image->SetFade(true, [] { FinishComic(); });
    }
}

void Comics_1::OnCreate() {
    Object& owner = Owner();
    m_fade_image = &owner.Require<FadeImage>("Canvas/Fade");
    m_frame_1 = &owner.Require<FrameComics>("Canvas/PanelComics/Frame_1");
    m_frame_2 = &owner.Require<FrameComics>("Canvas/PanelComics/Frame_2");
    m_frame_3 = &owner.Require<FrameComics>("Canvas/PanelComics/Frame_3");
    m_frame_4 = &owner.Require<FrameComics>("Canvas/PanelComics/Frame_4");
    m_text = &owner.Require<Text>("Canvas/TextMessage");
    m_button_next = &owner.Require<Button>("Canvas/ButtonNext");

    LanguageManager* texts = LanguageManager::Instance();
    if (texts) texts->LoadComics_1();
    for (int key = 1; key <= kCaptions; ++key) {
        // Key 1 lands at index 0. Without a LanguageManager empty captions fill the list, so
        // indexing by step and back() stay valid.
        m_list_text.push_back(texts ? texts->Comics_1()->Get(std::to_string(key)) : "");
    }
}

void Comics_1::OnStart() {
    Time::SetScale(1);
    m_fade_image->FadeFromBlack([this] { Run(UpdateFrame(kFirstPause)); });
    if (SoundManager* sound = SoundManager::Instance(); sound && !m_music.empty()) sound->PlayMusic(m_music, true);
    m_curr_frame = 0;
    WhileAlive(m_button_next->Clicked.Listen([this] { NextFrame(); }));
}

// Takes the text by value because the coroutine is suspended between letters and rest is a view
// into this copy.
Routine Comics_1::Updatetext(std::string text) {
    m_text->SetText("");
    std::string shown;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t before = rest.size();
        TakeLetter(rest);
        // Copies just the bytes that TakeLetter took off: if rest shrinks from 10 to 8, two bytes
        // are added, so a letter of several bytes appears whole.
        shown.append(text, shown.size(), before - rest.size());
        m_text->SetText(shown);
        co_await kLetterDelay;
    }
    Run(UpdateFrame(m_colldown));
}

Routine Comics_1::UpdateFrame(float time) {
    co_await Seconds{time};
    NextFrame();
}

void Comics_1::FinishComic() {
    NextLoadScene::Instance()->SetNextScene(kLevelAfterComic);
    World::LoadScene("SelectCharacter");
}
