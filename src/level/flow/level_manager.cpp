/*
 * Adds to the common level flow what depends on the number of players: a death flag and a respawn
 * panel for each, and the split screen. Deaths arrive as events; with one player, a death leads to
 * game over, with two, only when both flags are set at the same time. `ResetLife` clears a flag in
 * between and so keeps the level going.
 */
#include "level/flow/level_manager.h"

#include <fmt/core.h>

#include "ads/panel_boost.h"
#include "ads/tarvo_analytics.h"
#include "core/events.h"
#include "core/services/language_manager.h"
#include "platform/graphics/camera.h"
#include "ui/panels/panel_respawn_player.h"

using Constants::TypePlayer;

namespace {

constexpr float kHalfScreen = 0.5f;
constexpr float kQuarterTurn = 90;

}  // namespace

LevelManager::LevelManager()
    : AbstractLevelManager({.m_scene_prefix = "level_",
                            .m_last_level = 12,
                            .m_progress_key = Constants::PROGRESSLEVEL,
                            .m_started_prefix = "N",
                            .m_won_prefix = "NNextLevel_"}) {}

void LevelManager::DestroyPlayer(TypePlayer type_player) {
    if (type_player == TypePlayer::PLAYERONE) {
        m_one.m_is_dead = true;
        tarvo_analytics::Report("NDead_1");
    } else if (type_player == TypePlayer::PLAYERTWO) {
        m_two.m_is_dead = true;
        tarvo_analytics::Report("NDead_2");
    }
    // The death is marked and reported by now, but after a win it must neither open a panel nor
    // stop the routine that leads on.
    if (m_is_next_level) return;
    if (!Constants::IS_TWO_PLAYER) return BeginGameOver();

    if (m_one.m_is_dead && m_two.m_is_dead) {
        // The first death may have left its respawn panel open, so both are checked before the
        // game-over wait begins.
        for (PanelRespawnPlayer* panel : {m_one.m_panel_respawn, m_two.m_panel_respawn}) {
            if (panel->isActivePanel()) panel->HidePanel();
        }
        BeginGameOver();
    } else if (m_one.m_is_dead || m_two.m_is_dead) {
        (m_one.m_is_dead ? m_one : m_two).m_panel_respawn->Show();
    }
}

void LevelManager::ResetLife(TypePlayer type_player) {
    (type_player == TypePlayer::PLAYERONE ? m_one : m_two).m_is_dead = false;
    // Sent after the flag is cleared, so that a death raised by a listener is judged with this
    // player counted as living.
    events::RestartLife.Broadcast(type_player);
}

void LevelManager::OnCreate() {
    // The base goes first: it finds the panels and works out the level's number, which the opening
    // title needs.
    AbstractLevelManager::OnCreate();
    m_panel_boost = &Owner().Require<PanelBoost>("Canvas/PanelBoost");
    m_one.m_panel_respawn = &Owner().Require<PanelRespawnPlayer>("Canvas/PanelRespawnPlayerOne");
    m_two.m_panel_respawn = &Owner().Require<PanelRespawnPlayer>("Canvas/PanelRespawnPlayerTwo");

    // The level's texts are loaded before the first of them is asked for in the next line.
    LanguageManager::Instance()->LoadLevel(World::SceneName());
    m_mission_complete = LanguageManager::LevelUIText("5", m_mission_complete);

    // Arranging the canvas uses the respawn panels, so it has to wait until both have been found.
    ArrangeCameras();
    ArrangeCanvas();
}

void LevelManager::OnEnable() {
    AbstractLevelManager::OnEnable();
    WhileEnabled(events::DestroyPlayer.Listen([this](TypePlayer player) { DestroyPlayer(player); }));
    WhileEnabled(events::ResetLife.Listen([this](TypePlayer player) { ResetLife(player); }));
}

void LevelManager::ShowOpeningPanel() {
    // In level 3, with MISSION as the word, the title reads `MISSION-3`.
    m_panel_boost->Show(fmt::format("{}-{}", LanguageManager::LevelUIText("8", "MISSION"), m_number_curr_scene),
                        LanguageManager::LevelUIText("9", "KILL ALL ENEMY"));
}

void LevelManager::ArrangeCameras() {
    if (!Constants::IS_TWO_PLAYER) {
        // A scene without a second rig is accepted. With two players, only the first rig is
        // changed here.
        if (Object* second_rig = World::FindByTag("Cam_2")) second_rig->SetActive(false);
    } else if (Object* first_rig = World::FindByTag("Cam_1")) {
        Camera& camera = first_rig->Require<Camera>("Pivot/Main Camera");
        Rect viewport = camera.Viewport();
        // The width becomes 0.5 whatever it was, and the left edge stays: a viewport from 0 to 1
        // ends up from 0 to 0.5.
        viewport.max.x = viewport.min.x + kHalfScreen;
        camera.SetViewport(viewport);
        camera.Owner().SetLocalAngle(kQuarterTurn);
    }
}

void LevelManager::ArrangeCanvas() {
    const bool is_split = Constants::IS_TWO_PLAYER;
    Object& canvas = Owner().Require("Canvas");
    canvas.Require("PanelPlayerOne").SetActive(!is_split);
    canvas.Require("PanelPlayerTwo").SetActive(is_split);
    // On a split screen the button is hidden, but the back key still opens the pause through the
    // base's `OnFrame`.
    canvas.Require("ButtonPause").SetActive(!is_split);
    m_one.m_panel_respawn->Owner().SetActive(is_split);
    m_two.m_panel_respawn->Owner().SetActive(is_split);
}
