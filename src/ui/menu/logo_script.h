#pragma once

#include "core/services/clip_names.h"
#include "platform/scene/component.h"

/// Plays the studio's sting, whose animation then opens the main menu.
class LogoScript : public Component {
public:
    void Describe(Fields& fields) override;
    void ListCues(Cues& cues) override;

    /// Called by the logo's animation when it ends.
    static void go_to_main_menu();

private:
    void OnCreate() override;
    void OnStart() override;

    MusicName m_music;
};
