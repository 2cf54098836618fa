/*
 * Adds the user interface classes to the shared registry: the localized text, then the general
 * panels, the displays used in play, the menus and the shop. After the first line, the blocks
 * follow the folders under ui. Not all panels are here: the advert panels are added by
 * RegisterAds, and those of networked play by RegisterNet.
 */
#include "app/components.h"
#include "platform/resources/registry.h"
#include "ui/hud/ammo_text.h"
#include "ui/hud/buff_icon.h"
#include "ui/hud/button_activate_animation.h"
#include "ui/hud/button_weapon_reload.h"
#include "ui/hud/button_weapons_change.h"
#include "ui/hud/check_take_weapons.h"
#include "ui/hud/enemy_hp_bar_manager.h"
#include "ui/hud/fps_script.h"
#include "ui/hud/hp_bar_manager.h"
#include "ui/hud/manager_kill_enemy.h"
#include "ui/hud/manager_money.h"
#include "ui/hud/panel_buff_icon.h"
#include "ui/hud/player_portrait.h"
#include "ui/hud/reload_bar_manager.h"
#include "ui/hud/super_weapon_activate.h"
#include "ui/hud/text_blink.h"
#include "ui/hud/text_brifing.h"
#include "ui/hud/toggle_aim_save.h"
#include "ui/localized_text.h"
#include "ui/menu/comics_1.h"
#include "ui/menu/congratulation.h"
#include "ui/menu/frame_comics.h"
#include "ui/menu/logo_script.h"
#include "ui/menu/menu.h"
#include "ui/menu/panel_credit.h"
#include "ui/menu/panel_go_pellox_games.h"
#include "ui/menu/panel_main_menu.h"
#include "ui/menu/panel_select_language.h"
#include "ui/menu/panel_select_level.h"
#include "ui/menu/panel_select_player_mode.h"
#include "ui/menu/panel_settings.h"
#include "ui/menu/panel_world.h"
#include "ui/menu/social_button.h"
#include "ui/panels/fade_image.h"
#include "ui/panels/panel_game_over.h"
#include "ui/panels/panel_pause.h"
#include "ui/panels/panel_rate_us.h"
#include "ui/panels/panel_respawn_player.h"
#include "ui/panels/panel_safe_money.h"
#include "ui/panels/panel_weapon_take_ok.h"
#include "ui/shop/panel_select_player_2.h"
#include "ui/shop/panel_shop_player_1.h"
#include "ui/shop/panel_shop_weapons_player_1.h"
#include "ui/shop/select_character.h"
#include "ui/shop/shop_dialogs.h"

void RegisterUi(Registry& registry) {
    registry.Add<LocalizedText>();

    // FadeImage is in this block because its header lies in the panels folder.
    registry.Add<FadeImage>();
    registry.Add<PanelGameOver>();
    registry.Add<PanelPause>();
    registry.Add<PanelRateUs>();
    registry.Add<PanelRespawnPlayer>();
    registry.Add<PanelSafeMoney>();
    registry.Add<PanelWeaponTakeOk>();

    // Each class in this block has a header of its own name in the hud folder. The networked
    // variants, such as NetAmmoText, are separate classes.
    registry.Add<AmmoText>();
    registry.Add<BuffIcon>();
    registry.Add<ButtonActivateAnimation>();
    registry.Add<ButtonWeaponReload>();
    registry.Add<ButtonWeaponsChange>();
    registry.Add<CheckTakeWeapons>();
    registry.Add<EnemyHpBarManager>();
    registry.Add<FPS_Script>();
    registry.Add<HPBarManager>();
    registry.Add<ManagerKillEnemy>();
    registry.Add<ManagerMoney>();
    registry.Add<PanelBuffIcon>();
    registry.Add<PlayerPortrait>();
    registry.Add<ReloadBarManager>();
    registry.Add<SuperWeaponActivate>();
    registry.Add<TextBlink>();
    registry.Add<TextBrifing>();
    registry.Add<ToggleAIMSave>();

    registry.Add<Comics_1>();
    registry.Add<Congratulation>();
    registry.Add<FrameComics>();
    registry.Add<LogoScript>();
    // The class name really is lower case, unlike its neighbours, and C++ tells the two spellings
    // apart.
    registry.Add<menu>();
    registry.Add<PanelCredit>();
    registry.Add<PanelGoPelloxGames>();
    registry.Add<PanelMainMenu>();
    registry.Add<PanelSelectLanguage>();
    registry.Add<PanelSelectLevel>();
    // No include is named after this class. Registering PanelSelectLevel does not cover it, so
    // both lines are needed.
    registry.Add<PanelSelectLevelLocalMultiplayer>();
    registry.Add<PanelSelectPlayerMode>();
    registry.Add<PanelSettings>();
    registry.Add<PanelWorld>();
    // Mind the capital P in MultiPlayer, which PanelSelectLevelLocalMultiplayer does not have.
    registry.Add<PanelWorldLocalMultiPlayer>();
    registry.Add<SocialButton>();

    // PanelBuyAmmo, PanelBuyDialog and PanelSelectWeapon have no includes named after them. Since
    // shop_dialogs.h has no registered class of its name, do not take it for unused.
    registry.Add<PanelBuyAmmo>();
    registry.Add<PanelBuyDialog>();
    registry.Add<PanelSelectPlayer_2>();
    registry.Add<PanelSelectWeapon>();
    registry.Add<PanelShopPlayer_1>();
    registry.Add<PanelShopWeaponsPlayer_1>();
    registry.Add<SelectCharacter>();
}
