/*
 * Sets the shared music fade speed, starts the logo's music if one is set, and registers the cue
 * by which the animation loads the menu scene.
 */
#include "ui/menu/logo_script.h"

#include "core/services/sound_manager.h"
#include "platform/resources/fields.h"
#include "platform/scene/cues.h"

namespace {

/// How quickly one track gives way to the next across the whole game.
constexpr float kMusicFadeSpeed = 3;

}  // namespace

void LogoScript::Describe(Fields& fields) { fields("m_music", m_music); }

void LogoScript::ListCues(Cues& cues) {
    cues("go_to_main_menu", [] { go_to_main_menu(); });
}

void LogoScript::go_to_main_menu() { World::LoadScene("menu"); }

void LogoScript::OnCreate() {
    // Set in OnCreate so that it holds before OnStart asks for a track.
    if (SoundManager* sound = SoundManager::Instance()) sound->fadeSpeed = kMusicFadeSpeed;
}

void LogoScript::OnStart() {
    if (SoundManager* sound = SoundManager::Instance(); sound && !m_music.empty()) sound->PlayMusic(m_music, true);
}
