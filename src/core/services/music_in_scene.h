#pragma once

#include "core/services/clip_names.h"
#include "platform/scene/component.h"

/// Starts the scene's track, or stops the current one when the player has switched music off.
class MusicInScene : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayeMusic();

private:
    void OnCreate() override;
    void OnStart() override { PlayeMusic(); }

    MusicName m_music;
    bool m_is_music = true;
};
