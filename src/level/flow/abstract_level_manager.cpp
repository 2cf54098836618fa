/*
 * Turns global events and panel buttons into the flow of a level: the fade in, the pause, and then
 * a restart, the menu, game over or the next scene. Scene changes go through the fade, whose
 * callback does the loading. A win is a chain of such callbacks: `NextLevel` shows a text, the end
 * of the text starts a routine that stores the progress and waits, and the fade after it loads.
 * The panels are looked up once, on creation, and the other methods rely on those handles.
 */
#include "level/flow/abstract_level_manager.h"

#include <fmt/core.h>

#include "ads/ads_manager.h"
#include "ads/tarvo_analytics.h"
#include "core/events.h"
#include "platform/input/input.h"
#include "platform/numbers.h"
#include "platform/resources/fields.h"
#include "platform/scene/time.h"
#include "platform/services/settings.h"
#include "platform/widgets/button.h"
#include "ui/hud/text_brifing.h"
#include "ui/next_load_scene.h"
#include "ui/panels/fade_image.h"
#include "ui/panels/panel_game_over.h"
#include "ui/panels/panel_pause.h"
#include "ui/panels/panel_safe_money.h"
#include "ui/panels/panel_weapon_take_ok.h"

namespace {

constexpr Seconds kGameOverDelay{2.5f};
constexpr Seconds kLeaveDelay{0.1f};

}  // namespace

void AbstractLevelManager::Describe(Fields& fields) { fields("m_time_escape", m_time_escape); }

void AbstractLevelManager::LoadScene(std::string_view name) {
    m_is_leaving = true;
    // The callback runs later, when the view's characters may be gone, so it carries a string of
    // its own.
    m_fade->SetFade(true, [scene = std::string(name)] {
        // The scale is set back before the load, so that the next scene doesn't start at whatever
        // pace this one was left with.
        Time::SetScale(1);
        World::LoadScene(scene);
    });
}

void AbstractLevelManager::OnRestart() { LoadScene(World::SceneName()); }

void AbstractLevelManager::NextLevel() {
    // Set before the text appears, so that a death during the text or the wait finds the level
    // already won.
    m_is_next_level = true;
    tarvo_analytics::Report(fmt::format("{}{}", m_campaign.m_won_prefix, m_number_curr_scene));
    m_text_brifing->ShowText(m_mission_complete, [this] { Run(ShowADAndLoadNextLevel()); });
}

void AbstractLevelManager::WeaponTake(WeaponItem* item) { m_panel_weapon_take_ok->Show(item); }

void AbstractLevelManager::SafeMoneyTake(int money, Callback<> pay) { m_panel_safe_money->Show(money, std::move(pay)); }

void AbstractLevelManager::OnCreate() {
    Object& canvas = Owner().Require("Canvas");
    m_panel_game_over = &canvas.Require<PanelGameOver>("PanelGameOver");
    m_panel_pause = &canvas.Require<PanelPause>("PanelPause");
    m_text_brifing = &canvas.Require<TextBrifing>("TextBrifing");
    m_panel_weapon_take_ok = &canvas.Require<PanelWeaponTakeOk>("PanelWeaponTakeOk");
    m_panel_safe_money = &canvas.Require<PanelSafeMoney>("PanelSafeMoney");
    m_fade = &canvas.Require<FadeImage>("Fade");
    WhileAlive(canvas.Require<Button>("ButtonPause").Clicked.Listen([this] { m_panel_pause->ShowPanel(); }));

    // The scene's name is the only source of the level's number, so a level has to carry it there
    // for the progress and the next scene to come out right.
    m_number_curr_scene = NumberIn(World::SceneName());
}

void AbstractLevelManager::OnEnable() {
    WhileEnabled(events::LoadScene.Listen([this](std::string_view name) { LoadScene(name); }));
    WhileEnabled(events::NextLevel.Listen([this] { NextLevel(); }));
    WhileEnabled(events::PanelWeaponTakeOk.Listen([this](WeaponItem* item) { WeaponTake(item); }));
    WhileEnabled(
        events::PanelSafeMoney.Listen([this](int money, Callback<> pay) { SafeMoneyTake(money, std::move(pay)); }));

    WhileEnabled(PanelGameOver::OnRestart.Listen([this] { OnRestart(); }));
    WhileEnabled(PanelGameOver::OnToMenu.Listen([this] { LoadMenu(); }));
    WhileEnabled(PanelPause::OnRestart.Listen([this] { OnRestart(); }));
    WhileEnabled(PanelPause::OnToMenu.Listen([this] { LoadMenu(); }));
}

void AbstractLevelManager::OnStart() {
    m_fade->FadeFromBlack([this] { ShowOpeningPanel(); });
    tarvo_analytics::Report(fmt::format("{}{}", m_campaign.m_started_prefix, World::SceneName()));
    ADS_manager::Instance();  // so that a video has loaded by the first offer
}

void AbstractLevelManager::OnFrame() {
    m_stop_escape -= Time::Delta();
    if (m_stop_escape > 0 || !Input::BackPressed() || m_panel_pause->isActivePanel()) return;
    m_stop_escape = m_time_escape;
    m_panel_pause->ShowPanel();
}

void AbstractLevelManager::BeginGameOver() {
    // This would end the routine of a win as well, which is why `LevelManager` returns before
    // calling here once the level is won.
    StopRoutines();
    Run(PanelGameOverShow());
}

Routine AbstractLevelManager::PanelGameOverShow() {
    co_await kGameOverDelay;
    m_panel_game_over->ShowPanel();
}

Routine AbstractLevelManager::ShowADAndLoadNextLevel() {
    // Only a win of the level that the progress stands at moves it on: winning 3 with 7 stored
    // leaves 7. With nothing stored, 1 is assumed, so winning level 1 stores 2.
    if (Settings::GetInt(m_campaign.m_progress_key, 1) == m_number_curr_scene) {
        Settings::SetInt(m_campaign.m_progress_key, m_number_curr_scene + 1);
        OnProgressStored();
    }
    co_await kLeaveDelay;
    m_fade->SetFade(true, [this] { LoadNextLevel(); });
}

void AbstractLevelManager::LoadNextLevel() {
    // The next level is only noted here, while the scene loaded below is another one: after 5 in a
    // series named `level_`, the note says `level_6` and the character selection opens.
    NextLoadScene::Instance()->SetNextScene(fmt::format("{}{}", m_campaign.m_scene_prefix, m_number_curr_scene + 1));
    OnLeavingWonLevel();
    World::LoadScene(m_number_curr_scene >= m_campaign.m_last_level ? "Congratulation" : "SelectCharacter");
}
