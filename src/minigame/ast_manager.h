#pragma once

#include "core/services/clip_names.h"
#include "platform/scene/component.h"

class AstPlayerController;
class AstSpawnEnemy;
class Button;
class Text;

/// Runs the space shooter during a visit: the start screen, a game of three lives with its score, and the game-over
/// screen that keeps the best score.
class AstManager : public Component {
public:
    enum class StateGame { START, GAME, GAMEOVER_SHOW, GAMEOVER_END };

    void Describe(Fields& fields) override;

    void StartGameState();
    void GameState();
    void GameOverShowState();
    /// Points count only while a game runs.
    void UpdateScore(int kill);
    void AstrPlayerIsDead();

    StateGame State() const { return m_state_game; }
    int Score() const { return m_curr_score; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    /// Tells the best score as it was before this game, and then the new one if this game beat it.
    Routine ShowGameOver(int best);
    Routine SpawnPlayer();
    void UpdateScoreUI();
    void UpdateLifeUI();
    /// Shows or hides the start screen's pictures, and hides those of the game-over screen.
    void ShowTitle(bool shown);

    StateGame m_state_game = StateGame::START;
    Handle<Button> m_button_exit;
    Handle<Text> m_text_score;
    Handle<Text> m_text_max_score;
    Handle<Object> m_logo;
    Handle<Object> m_start_game;
    Handle<Object> m_gameover;
    Handle<Object> m_max_score;
    Handle<Object> m_new_record;
    Handle<Object> m_life_1;
    Handle<Object> m_life_2;
    Handle<Object> m_life_3;
    Handle<AstSpawnEnemy> m_spawn_enemy;
    Handle<AstPlayerController> m_player_controller;
    int m_curr_score = 0;
    int m_curr_life = 0;
    MusicName m_music;
    bool m_is_music = true;
};
