/*
 * Reads the music setting at creation, and at the start plays or stops music accordingly.
 */
#include "core/services/music_in_scene.h"

#include "core/constants.h"
#include "core/services/sound_manager.h"
#include "platform/resources/fields.h"
#include "platform/services/settings.h"

void MusicInScene::Describe(Fields& fields) { fields("m_music", m_music); }

void MusicInScene::PlayeMusic() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (m_is_music) {
        sound->PlayMusic(m_music, true);
    } else {
        sound->StopCurrentMusic();
    }
}

void MusicInScene::OnCreate() {
    // Called for its effect: the manager is found or created before PlayeMusic needs it. Music
    // counts as on when no setting is stored.
    SoundManager::Instance();
    m_is_music = Settings::GetInt(Constants::MUSIC_ON, 1) > 0;
}
