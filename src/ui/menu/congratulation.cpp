/*
 * Shows the closing screen in the player's language and offers two ways out: the logo scene, or a
 * link from the configuration. OnCreate finds the widgets and connects the buttons; OnStart fades
 * in, starts the music and fills the texts, whose table menu::OnCreate loads.
 */
#include "ui/menu/congratulation.h"

#include "core/services/language_manager.h"
#include "core/services/sound_manager.h"
#include "platform/resources/fields.h"
#include "platform/scene/time.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "ui/menu/links.h"
#include "ui/menu/table_text.h"
#include "ui/panels/fade_image.h"

void Congratulation::Describe(Fields& fields) { fields("m_music", m_music); }

void Congratulation::OnCreate() {
    Object& owner = Owner();
    Button& to_logo = owner.Require<Button>("Canvas/ButtonToLogo");
    m_text = &owner.Require<Text>("Canvas/PanelText/Text");
    m_text_qel_2 = &owner.Require<Text>("Canvas/PanelText/TextQel_2");
    Button& go_to_qel_2 = owner.Require<Button>("Canvas/PanelText/ButtonGoToQel2");
    m_text_good_luck = &owner.Require<Text>("Canvas/PanelText/TextGoodLuck");
    m_fade_image = &owner.Require<FadeImage>("Canvas/Fade");

    WhileAlive(to_logo.Clicked.Listen([this] { ToLogo(); }));
    WhileAlive(go_to_qel_2.Clicked.Listen([] { OpenConfiguredLink("sibling_game_link"); }));
}

void Congratulation::OnStart() {
    Time::SetScale(1);
    m_fade_image->FadeFromBlack();
    if (SoundManager* sound = SoundManager::Instance(); sound && !m_music.empty()) sound->PlayMusic(m_music, true);
    // Without a LanguageManager the three texts keep the wording of the scene.
    if (const LanguageManager* texts = LanguageManager::Instance()) {
        PutTableText(*m_text, texts->Congratulation(), "1");
        PutTableText(*m_text_good_luck, texts->Congratulation(), "2");
        PutTableText(*m_text_qel_2, texts->Congratulation(), "3");
    }
}

void Congratulation::ToLogo() {
    // The scene changes only when the fade has finished. m_music is read after LoadScene, so this
    // component must still exist when that call returns.
    m_fade_image->SetFade(true, [this] {
        World::LoadScene("Logo");
        if (SoundManager* sound = SoundManager::Instance()) sound->StopMusic(m_music);
    });
}
