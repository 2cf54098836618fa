#pragma once

#include <string>

#include "platform/scene/component.h"

class FadeImage;
class PanelAddMoney;
class PanelBuyAmmo;
class PanelBuyDialog;
class PanelSelectPlayer_2;
class PanelSelectWeapon;
class PanelShopPlayer_1;
class PanelShopWeaponsPlayer_1;
class StepPanel;
class Text;

/// Leads through the shop between the menu or a level and the next level: the character shop, the weapon shop and,
/// with two players on one device, player two's loadout. Back goes the same way, and from the first step to the menu.
class SelectCharacter : public Component {
public:
    /// Shows the coins in the wallet.
    void UpdateTextMoney();
    /// Fades out, and then loads the scene.
    void LoadLevel(std::string level);

private:
    void OnCreate() override;
    void OnStart() override;

    void Bind();
    void Next();
    void Back();
    /// Hides one step and shows another.
    static void Change(StepPanel& from, StepPanel& to);

    Handle<FadeImage> m_fade_image;
    Handle<PanelShopPlayer_1> m_panel_shop_player_1;
    Handle<PanelBuyDialog> m_panel_buy_dialog;
    Handle<PanelShopWeaponsPlayer_1> m_panel_shop_weapons_player_1;
    Handle<PanelSelectWeapon> m_panel_select_weapons;
    Handle<PanelBuyAmmo> m_panel_buy_ammo;
    Handle<PanelSelectPlayer_2> m_panel_select_player_2;
    Handle<PanelAddMoney> m_panel_add_money;
    Handle<Text> m_text_curr_money;
};
