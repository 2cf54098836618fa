/*
 * Runs the shop screen: it steps from the character shop to the weapon shop and, with two players,
 * to player two's choice, and then loads the level. OnCreate finds the panels, and OnStart
 * connects them before it shows the first. The step panels raise events instead of calling the
 * dialogs or the money label, and Bind passes these on; the callbacks that go along lead back into
 * the panel that asked. Next and Back work out the step from the panel that is active, as no step
 * number is kept.
 */
#include "ui/shop/select_character.h"

#include <fmt/core.h>

#include "ads/panel_add_money.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/services/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "ui/next_load_scene.h"
#include "ui/panels/fade_image.h"
#include "ui/shop/panel_select_player_2.h"
#include "ui/shop/panel_shop_player_1.h"
#include "ui/shop/panel_shop_weapons_player_1.h"
#include "ui/shop/shop_dialogs.h"

void SelectCharacter::UpdateTextMoney() {
    // The sum is read from the settings, so OnUpdateMoney has to be raised after the payment is
    // stored there.
    m_text_curr_money->SetText(fmt::format("{}", Settings::GetInt(Constants::MONEY)));
}

void SelectCharacter::LoadLevel(std::string level) {
    // The scene changes in the fade's callback, not at once. The name is moved into the lambda
    // because the argument may be gone when it runs.
    m_fade_image->SetFade(true, [level = std::move(level)] {
        NextLoadScene::Instance()->SetNextScene(level);
        World::LoadScene(NextLoadScene::Instance()->NextScene());
    });
}

void SelectCharacter::OnCreate() {
    Object& canvas = Owner().Require("Canvas");
    m_fade_image = &canvas.Require<FadeImage>("Fade");
    m_panel_shop_player_1 = &canvas.Require<PanelShopPlayer_1>("PanelShopPlayer_1");
    m_panel_buy_dialog = &canvas.Require<PanelBuyDialog>("PanelBuyDialog");
    m_panel_shop_weapons_player_1 = &canvas.Require<PanelShopWeaponsPlayer_1>("PanelShopWeaponsPlayer_1");
    m_panel_select_weapons = &canvas.Require<PanelSelectWeapon>("PanelSelectWeapon");
    m_panel_buy_ammo = &canvas.Require<PanelBuyAmmo>("PanelBuyAmmo");
    m_panel_select_player_2 = &canvas.Require<PanelSelectPlayer_2>("PanelSelectPlayer_2");
    m_panel_add_money = &canvas.Require<PanelAddMoney>("PanelAddMoney");
    m_text_curr_money = &canvas.Require<Text>("PanelMoney/TextCurrMoney");
}

void SelectCharacter::OnStart() {
    Time::SetScale(1);
    m_fade_image->FadeFromBlack();
    Bind();
    m_panel_shop_player_1->ShowPanel();
    Object& canvas = Owner().Require("Canvas");
    WhileAlive(canvas.Require<Button>("ButtonNext").Clicked.Listen([this] { Next(); }));
    WhileAlive(canvas.Require<Button>("ButtonToMenu").Clicked.Listen([this] { Back(); }));
    WhileAlive(
        canvas.Require<Button>("PanelMoney/ButtonAddMoney").Clicked.Listen([this] { m_panel_add_money->ShowPanel(); }));
    UpdateTextMoney();
}

// Everything here lives and dies with the scene, so nothing is unbound.
void SelectCharacter::Bind() {
    // Both shops share this handler. The purchase is handed on to the dialog and not run here.
    const auto ask_to_buy = [this](int price, int money, Callback<> purchase) {
        m_panel_buy_dialog->ShowPanel(price, money, std::move(purchase));
    };
    const auto ask_for_slot = [this](const Picture* s1, const Picture* s2, const Picture* s3, Callback<int> choose) {
        m_panel_select_weapons->ShowPanel(s1, s2, s3, std::move(choose));
    };
    const auto offer_ammo = [this](const WeaponItem& item, const StatValue& ammo, Callback<int> buy) {
        m_panel_buy_ammo->ShowPanel(item, ammo, std::move(buy));
    };
    const auto update_money = [this] { UpdateTextMoney(); };

    WhileAlive(m_panel_shop_player_1->OnBuyPanel.Listen(ask_to_buy));
    WhileAlive(m_panel_shop_player_1->OnUpdateMoney.Listen(update_money));
    WhileAlive(m_panel_shop_weapons_player_1->OnBuyPanel.Listen(ask_to_buy));
    WhileAlive(m_panel_shop_weapons_player_1->OnUpdateMoney.Listen(update_money));
    WhileAlive(m_panel_shop_weapons_player_1->OnSelectWeapon.Listen(ask_for_slot));
    WhileAlive(m_panel_shop_weapons_player_1->OnBuyAmmoWeapon.Listen(offer_ammo));
    // Player two buys nothing but cartridges, so his panel has no OnBuyPanel to connect.
    WhileAlive(m_panel_select_player_2->OnUpdateMoney.Listen(update_money));
    WhileAlive(m_panel_select_player_2->OnSelectWeapon.Listen(ask_for_slot));
    WhileAlive(m_panel_select_player_2->OnBuyAmmoWeapon.Listen(offer_ammo));
    WhileAlive(m_panel_add_money->OnMoneyUpdate.Listen(update_money));
}

void SelectCharacter::Next() {
    PanelShopPlayer_1& characters = *m_panel_shop_player_1;
    PanelShopWeaponsPlayer_1& weapons = *m_panel_shop_weapons_player_1;
    PanelSelectPlayer_2& player_two = *m_panel_select_player_2;
    // The steps are tested from first to last, so the earlier one decides should two count as
    // active.
    if (characters.isActivePanel()) return Change(characters, weapons);
    // With no step active, as when the last one has gone, a tap does nothing.
    if (!weapons.isActivePanel() && !(Constants::IS_TWO_PLAYER && player_two.isActivePanel())) return;
    // With two players the weapon shop leads on to player two; with one it falls through to the
    // level.
    if (weapons.isActivePanel() && Constants::IS_TWO_PLAYER) return Change(weapons, player_two);
    (weapons.isActivePanel() ? static_cast<StepPanel&>(weapons) : player_two).HidePanel();
    // This is the scene that NextLoadScene already holds, so it must have been set before the
    // player leaves the last step.
    LoadLevel(NextLoadScene::Instance()->NextScene());
}

void SelectCharacter::Back() {
    PanelShopWeaponsPlayer_1& weapons = *m_panel_shop_weapons_player_1;
    PanelSelectPlayer_2& player_two = *m_panel_select_player_2;
    // The steps are tested from last to first, the reverse of Next.
    if (Constants::IS_TWO_PLAYER && player_two.isActivePanel()) return Change(player_two, weapons);
    // From the character shop, or with no step active, the way back is the menu.
    if (!weapons.isActivePanel()) return LoadLevel("menu");
    Change(weapons, *m_panel_shop_player_1);
}

void SelectCharacter::Change(StepPanel& from, StepPanel& to) {
    from.HidePanel();
    to.ShowPanel();
}
