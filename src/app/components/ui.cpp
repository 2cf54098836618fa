#include "app/components.h"
#include "platform/resources/registry.h"
#include "ui/hud/text_brifing.h"
#include "ui/localized_text.h"
#include "ui/panels/fade_image.h"
#include "ui/panels/panel_game_over.h"
#include "ui/panels/panel_pause.h"
#include "ui/panels/panel_rate_us.h"
#include "ui/panels/panel_respawn_player.h"
#include "ui/panels/panel_safe_money.h"
#include "ui/panels/panel_weapon_take_ok.h"

void RegisterUi(Registry& registry) {
    registry.Add<LocalizedText>();

    registry.Add<FadeImage>();
    registry.Add<PanelGameOver>();
    registry.Add<PanelPause>();
    registry.Add<PanelRateUs>();
    registry.Add<PanelRespawnPlayer>();
    registry.Add<PanelSafeMoney>();
    registry.Add<PanelWeaponTakeOk>();

    registry.Add<TextBrifing>();
}
