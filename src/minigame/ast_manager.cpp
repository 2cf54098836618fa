/*
 * Moves the minigame through its states: a press on the start screen begins a game, the loss of
 * the last life runs the game-over sequence, and a press after that returns to the start screen.
 * Events drive the rest: AstKill adds points, AstrPlayerIsDead takes a life, and AstRelife, sent
 * from here, brings the ship back. The ship and the spawner are switched on for a game and off
 * again on the start screen.
 */
#include "minigame/ast_manager.h"

#include <fmt/format.h>

#include "core/constants.h"
#include "core/events.h"
#include "core/services/sound_manager.h"
#include "minigame/ast_player_controller.h"
#include "minigame/ast_spawn_enemy.h"
#include "platform/input/input.h"
#include "platform/resources/fields.h"
#include "platform/services/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace {

constexpr char kBestScore[] = "ASTRMAXSCORE";
constexpr int kLives = 3;
constexpr Seconds kRelifeDelay{1.5f};

/// The running score has seven digits; the stored best, until it is beaten, ten.
std::string ScoreText(int score) { return fmt::format("{:07}", score); }
// A score of 42 reads 0000042 as the running score and 0000000042 as the stored best.
std::string StoredBestText(int score) { return fmt::format("{:010}", score); }

}  // namespace

void AstManager::Describe(Fields& fields) { fields("m_music", m_music); }

void AstManager::OnCreate() {
    Object& canvas = Owner().Require("Canvas");
    m_button_exit = &canvas.Require<Button>("BtExit");
    m_text_score = &canvas.Require<Text>("TextScore");
    m_text_max_score = &canvas.Require<Text>("TextScoreMax");
    m_logo = &canvas.Require("ImageLogo");
    m_start_game = &canvas.Require("ImageStartGame");
    m_gameover = &canvas.Require("ImageGameOver");
    m_max_score = &canvas.Require("TextScoreMaxText");
    m_new_record = &canvas.Require("TextNewRecord");
    m_life_1 = &canvas.Require("LifeContainer/Life_1");
    m_life_2 = &canvas.Require("LifeContainer/Life_2");
    m_life_3 = &canvas.Require("LifeContainer/Life_3");
    m_spawn_enemy = &Owner().Require<AstSpawnEnemy>("Camera/SpawnEnemys");
    m_player_controller = &Owner().Require<AstPlayerController>("Game/Player");

    SoundManager::Instance();
    // With nothing stored the setting reads as 1, so music plays unless it was turned off. It is
    // read once here, not on each visit.
    if (Settings::GetInt(Constants::MUSIC_ON, 1) <= 0) m_is_music = false;
    WhileAlive(m_button_exit->Clicked.Listen([] { events::MiniGameExit.Broadcast(); }));
}

void AstManager::OnEnable() {
    // Each visit starts from the start screen, whatever state the last one was left in.
    StartGameState();
    WhileEnabled(events::AstKill.Listen([this](int kill) { UpdateScore(kill); }));
    WhileEnabled(events::AstrPlayerIsDead.Listen([this] { AstrPlayerIsDead(); }));
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (!m_is_music) {
        sound->StopCurrentMusic();
    } else if (!m_music.empty()) {
        sound->PlayMusic(m_music, true);
    }
}

void AstManager::OnFrame() {
    if (!Input::Pointer().m_pressed) return;
    // One press makes one change of state. During GAME and GAMEOVER_SHOW a press changes nothing
    // here, so the closing sequence cannot be skipped by tapping.
    if (m_state_game == StateGame::START) {
        GameState();
    } else if (m_state_game == StateGame::GAMEOVER_END) {
        StartGameState();
    }
}

void AstManager::StartGameState() {
    m_state_game = StateGame::START;
    m_curr_score = 0;
    // No lives means that UpdateLifeUI hides all three icons on the start screen.
    m_curr_life = 0;
    UpdateScoreUI();
    UpdateLifeUI();
    m_spawn_enemy->StopRoutines();
    m_player_controller->Owner().SetActive(false);
    ShowTitle(true);
}

void AstManager::GameState() {
    m_state_game = StateGame::GAME;
    m_curr_score = 0;
    m_curr_life = kLives;
    UpdateScoreUI();
    UpdateLifeUI();
    m_spawn_enemy->SetEnableSpawn(true);
    m_player_controller->Owner().SetActive(true);
    // Must follow the activation above: the ship listens for this event only while enabled, and it
    // is what resets its place and bullets and gives it the shield.
    events::AstRelife.Broadcast();
    ShowTitle(false);
}

void AstManager::ShowTitle(bool shown) {
    m_start_game->SetActive(shown);
    m_logo->SetActive(shown);
    // The game-over parts are hidden in both cases, since neither the start screen nor a running
    // game shows them; ShowGameOver turns them on one by one.
    for (Object* part : {m_gameover.Get(), m_max_score.Get(), m_new_record.Get(), &m_text_max_score->Owner()}) {
        part->SetActive(false);
    }
}

void AstManager::UpdateScore(int kill) {
    if (m_state_game != StateGame::GAME) return;
    m_curr_score += kill;
    UpdateScoreUI();
}

void AstManager::AstrPlayerIsDead() {
    --m_curr_life;
    UpdateLifeUI();
    if (m_curr_life <= 0) {
        GameOverShowState();
    } else {
        // The ship object stays active as a wreck in the meantime, so that it can hear AstRelife.
        Run(SpawnPlayer());
    }
}

void AstManager::GameOverShowState() {
    // From here on UpdateScore ignores kills, so the score that is compared and saved below is
    // final.
    m_state_game = StateGame::GAMEOVER_SHOW;
    m_spawn_enemy->StopRoutines();
    // A new best is kept at once, so that leaving in the middle of the sequence loses nothing.
    // A stored best below nothing, from a damaged file, counts as none.
    const int best = std::max(Settings::GetInt(kBestScore), 0);
    // Equalling the best is not a record: 150 against 150 saves nothing.
    if (m_curr_score > best) {
        Settings::SetInt(kBestScore, m_curr_score);
        Settings::Save();
    }
    // Gets the best as read before the save; reading the setting again inside the routine would
    // give the new value and hide the record.
    Run(ShowGameOver(best));
}

Routine AstManager::ShowGameOver(int best) {
    // A copy, because the routine spans several seconds and StartGameState sets the member to
    // zero.
    const int score = m_curr_score;
    co_await Seconds{2.5f};
    m_gameover->SetActive(true);
    co_await Seconds{1};
    m_max_score->SetActive(true);
    co_await Seconds{0.5f};
    m_text_max_score->Owner().SetActive(true);
    m_text_max_score->SetText(StoredBestText(best));
    co_await Seconds{0.5f};
    // With an old best of 120 and a score of 150, the text shows 0000000120 for half a second,
    // then 0000150, and the record sign follows.
    if (score > best) {
        m_text_max_score->SetText(ScoreText(score));
        co_await Seconds{0.5f};
        m_new_record->SetActive(true);
        co_await Seconds{1};
    } else {
        co_await Seconds{1};
    }
    // Only now does OnFrame accept the press that leads back to the start screen.
    m_state_game = StateGame::GAMEOVER_END;
}

Routine AstManager::SpawnPlayer() {
    co_await kRelifeDelay;
    events::AstRelife.Broadcast();
}

void AstManager::UpdateScoreUI() { m_text_score->SetText(ScoreText(m_curr_score)); }

void AstManager::UpdateLifeUI() {
    const std::array lives{m_life_1.Get(), m_life_2.Get(), m_life_3.Get()};
    for (Object* life : lives) life->SetActive(false);
    // Keeps the loop below within the three icons; at zero lives or fewer they all stay hidden.
    if (m_curr_life < 1 || m_curr_life > kLives) return;
    for (int i = 0; i < m_curr_life; ++i) lives[i]->SetActive(true);
}
