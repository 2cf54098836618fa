/*
 * Listens for the events that open and close the shooter, and switches the level's canvas, camera
 * control, player and enemies off and on opposite to it. A win that arrives while the shooter is
 * on is remembered and replayed on the way back by HoldLevel(). Each exit also starts a delayed
 * payout, which compares the stored best score with the reward table and marks in the settings
 * what has been paid.
 */
#include "minigame/mini_games_astro.h"

#include <array>

#include "ads/tarvo_analytics.h"
#include "core/events.h"
#include "core/player/player_stat.h"
#include "core/services/music_in_scene.h"
#include "core/weapons/weapon_manager.h"
#include "level/flow/abstract_level_manager.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"
#include "platform/services/settings.h"

namespace {

/// A best score that reaches a threshold pays so many pickups of one kind, once.
struct Reward {
    int m_threshold;
    const char* m_flag;
    int m_count;
    bool m_is_big;
};

// Thresholds must rise, because PayRewards() stops at the first one above the best score. They
// must also differ, because TrowMoney() finds its row by threshold alone.
constexpr std::array kRewards{
    Reward{50, "ASTRMAXSCORE_50", 10, false},    Reward{100, "ASTRMAXSCORE_100", 20, false},
    Reward{500, "ASTRMAXSCORE_500", 1, true},    Reward{1000, "ASTRMAXSCORE_1000", 2, true},
    Reward{5000, "ASTRMAXSCORE_5000", 10, true}, Reward{10000, "ASTRMAXSCORE_10000", 20, true},
};

constexpr Seconds kRewardDelay{1.5f};

}  // namespace

void MiniGamesAstro::Describe(Fields& fields) {
    fields("m_music_scene", m_music_scene);
    fields("m_level_manager_canvas", m_level_manager_canvas);
    fields("m_camera_control_player_1", m_camera_control_player_1);
    fields("m_enemy_container_mini_game", m_enemy_container_mini_game);
    fields("m_position_money", m_position_money);
    fields("m_platium", m_platium);
    fields("m_almazy", m_almazy);
}

void MiniGamesAstro::OnCreate() {
    m_mini_game = &Owner().Require("MiniGameAstro");
    m_mini_game->SetActive(false);
    if (m_level_manager_canvas) m_level_manager = m_level_manager_canvas->GetInParents<AbstractLevelManager>();
}

void MiniGamesAstro::OnEnable() {
    WhileEnabled(events::MiniGameActivate.Listen([this] { MiniGameActivate(); }));
    WhileEnabled(events::MiniGameExit.Listen([this] { MiniGameExit(); }));
    WhileEnabled(events::NextLevel.Listen([this] {
        // This flag is not cleared again here, so after a win the shooter can no longer be opened
        // from this level.
        m_is_level_won = true;
        if (m_mini_game->IsSwitchedOn()) m_is_won_meanwhile = true;
    }));
}

void MiniGamesAstro::MiniGameActivate() {
    // Once the level is won, its last message and the way on must not be switched off; nor the fade to another
    // scene, which would stop half-way and cover the screen for good.
    if (m_is_level_won || (m_level_manager && m_level_manager->IsLeaving())) return;
    if (m_level_manager_canvas) m_level_manager_canvas->SetActive(false);
    if (m_camera_control_player_1) m_camera_control_player_1->SetActive(false);
    // Looked up at each activation and kept, so that the exit switches on the same player that was
    // switched off here.
    m_player_stat = PlayerStat::GetPlayerStat_ONE();
    if (m_player_stat) m_player_stat->Owner().SetActive(false);
    if (m_enemy_container_mini_game) m_enemy_container_mini_game->SetActive(false);
    HoldLevel(true);
    m_mini_game->SetActive(true);
}

void MiniGamesAstro::MiniGameExit() {
    m_mini_game->SetActive(false);
    if (m_level_manager_canvas) m_level_manager_canvas->SetActive(true);
    if (m_camera_control_player_1) m_camera_control_player_1->SetActive(true);
    if (m_player_stat) m_player_stat->Owner().SetActive(true);
    if (m_enemy_container_mini_game) m_enemy_container_mini_game->SetActive(true);
    // Comes after the objects are switched on again, so that a replayed win finds the canvas and
    // the player active.
    HoldLevel(false);
    if (m_music_scene) m_music_scene->PlayeMusic();
    // A payout still waiting from an earlier exit is dropped, so that two of them do not run side
    // by side.
    StopRoutines();
    Run(PayRewards());
}

void MiniGamesAstro::HoldLevel(bool held) {
    if (m_level_manager) m_level_manager->SetEnabled(!held);
    // The exchange reads the flag and clears it in one step, so a win is replayed once and a later
    // exit does not repeat it.
    if (held || !std::exchange(m_is_won_meanwhile, false)) return;
    // Those who were switched off missed the win, and hear of it now that the player is back.
    if (m_level_manager) m_level_manager->NextLevel();
    if (WeaponManager* weapons = m_player_stat ? m_player_stat->Owner().Get<WeaponManager>() : nullptr) {
        weapons->NextLevel();
    }
}

Routine MiniGamesAstro::PayRewards() {
    co_await kRewardDelay;
    const int best = Settings::GetInt("ASTRMAXSCORE");
    for (const Reward& reward : kRewards) {
        if (best < reward.m_threshold) break;
        // A paid threshold is skipped, not a reason to stop. With a best score of 600 and only the
        // 50 paid, this throws 20 small pickups for 100 and one big one for 500, then stops at
        // 1000.
        if (Settings::HasKey(reward.m_flag)) continue;
        TrowMoney(reward.m_threshold);
        // The flag's name is the settings key that marks the reward as paid, so renaming one would
        // pay that reward again.
        Settings::SetInt(reward.m_flag, 1);
        tarvo_analytics::Report(reward.m_flag);
    }
    Settings::Save();
}

void MiniGamesAstro::TrowMoney(int money) {
    const auto reward = std::ranges::find(kRewards, money, &Reward::m_threshold);
    if (reward == kRewards.end() || !m_position_money) return;
    const Template* pickup = reward->m_is_big ? m_almazy : m_platium;
    for (int i = 0; i < reward->m_count; ++i) {
        // The random offset scatters the pickups around the point instead of stacking them on it.
        Pool::Spawn(pickup, m_position_money->Position() + Random::InDisc(), Owner().Angle());
    }
}
