/*
 * Adds the classes of the minigame folder to the shared registry, so that assets may name them
 * beside those of the main game.
 */
#include "app/components.h"
#include "minigame/ast_activator.h"
#include "minigame/ast_bonus.h"
#include "minigame/ast_broder.h"
#include "minigame/ast_enemy.h"
#include "minigame/ast_enemy_move.h"
#include "minigame/ast_manager.h"
#include "minigame/ast_player_controller.h"
#include "minigame/ast_scroll_background.h"
#include "minigame/ast_shooter.h"
#include "minigame/ast_spawn_enemy.h"
#include "minigame/ast_stiks_visual.h"
#include "minigame/mini_games_astro.h"

void RegisterMinigame(Registry& registry) {
    registry.Add<AstActivator>();
    registry.Add<MiniGamesAstro>();
    registry.Add<AstManager>();
    registry.Add<AstPlayerController>();
    // The one class here without a header named after it.
    registry.Add<AstGun>();
    registry.Add<AstBonus>();
    registry.Add<AstStiksVisual>();
    registry.Add<AstEnemy>();
    registry.Add<AstEnemyMove>();
    registry.Add<AstShooter>();
    registry.Add<AstSpawnEnemy>();
    // The spelling matches the class and its header, ast_broder.h; a rename has to change them
    // together.
    registry.Add<AstBroder>();
    registry.Add<AstScrollBackground>();
}
