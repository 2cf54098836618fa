/*
 * Sells characters and their three upgrades, and stores which character player one plays. A tap on
 * a buy button just raises OnBuyPanel with the price and a callback; the purchase itself runs when
 * that callback is called, and checks its conditions again. A purchase keeps to one order: pay,
 * record the result, raise OnUpdateMoney, redraw, save. The roster holds the character in view,
 * from whom the bars, prices and buttons are read afresh at a redraw.
 */
#include "ui/shop/panel_shop_player_1.h"

#include <fmt/core.h>

#include "core/items/body_item.h"
#include "platform/scene/object.h"
#include "platform/services/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"

// The three upgrades differ just in these accessors and the key, so one set of methods serves them
// all. The callback made in AskToUpgrade keeps a reference to its entry, which must therefore
// outlive the dialog, as a static one does.
const PanelShopPlayer_1::Upgrade PanelShopPlayer_1::kHealth{&BodyItem::LevelHealth, &BodyItem::SetLevelHealth,
                                                            &BodyItem::PriceLevelHealth, BodyItem::kHealthKey};
const PanelShopPlayer_1::Upgrade PanelShopPlayer_1::kArmor{&BodyItem::LevelArmor, &BodyItem::SetLevelArmor,
                                                           &BodyItem::PriceLevelArmor, BodyItem::kArmorKey};
const PanelShopPlayer_1::Upgrade PanelShopPlayer_1::kSpeed{&BodyItem::LevelSpeed, &BodyItem::SetLevelSpeed,
                                                           &BodyItem::PriceLevelSpeed, BodyItem::kSpeedKey};

void PanelShopPlayer_1::UpdateAllShop() {
    UpdateAvatar();
    UpdateTextkName();
    UpdateSuperWeaponIcon();
    UpdateTextPanel();
    UpdateProgressBarHealth();
    UpdateProgressBarArmor();
    UpdateProgressBarSpeed();
    UpdateInteractableButtonAdd();
    UpdateButtonSelectedAndBuy();
}

void PanelShopPlayer_1::BuyHealth() { BuyUpgrade(kHealth); }
void PanelShopPlayer_1::BuyArmor() { BuyUpgrade(kArmor); }
void PanelShopPlayer_1::BuySpeed() { BuyUpgrade(kSpeed); }

void PanelShopPlayer_1::BuyCharacter() {
    BodyItem* body = m_roster.Curr();
    // Bought already, perhaps by a second tap on the dialog: it is not sold twice.
    if (!body || !body->IsBuy() || !BuyParam(body->Cost())) return;
    // IsBuy is true while the character is still for sale. The redraws below read it, so the
    // purchase is recorded first.
    SaveBought(*body);
    OnUpdateMoney.Raise();
    UpdateInteractableButtonAdd();
    UpdateButtonSelectedAndBuy();
    Settings::Save();
}

void PanelShopPlayer_1::OnCreate() {
    StepPanel::OnCreate();
    m_roster.Bind(Owner(), {"Panel/ImageBgIcon/ImageAvatar", "Panel/ImageBgName/TextName", "Panel/PanelStats"});
    m_image_super_icon = &Owner().Require<Image>("Panel/ImageBgSuperWeapons/ImageIconSuperWeapons");
    m_image_lock = &Owner().Require("Panel/ImageBgIcon/ImageLock");
    m_image_bar_lv_health = &Owner().Require<Image>("Panel/PanelStats/ImageBarHealth/Bar");
    m_image_bar_lv_armor = &Owner().Require<Image>("Panel/PanelStats/ImageBarArmor/Bar");
    m_image_bar_lv_speed = &Owner().Require<Image>("Panel/PanelStats/ImageBarSpeed/Bar");

    OnClick("Panel/ButtonCharacterPrev", [this] { Step(-1); });
    OnClick("Panel/ButtonCharacterNext", [this] { Step(1); });
    // Buttons that are shown and hidden are kept as objects, for SetActive; the upgrade buttons
    // below are kept as buttons, for OfferAt.
    m_button_select_character = &OnClick("Panel/ButtonSelectCharacter", [this] { Select(); }).Owner();
    m_button_buy_character_for_gold = &OnClick("Panel/ButtonBuyCharacterGold", [this] { AskToBuyCharacter(); }).Owner();
    m_button_add_lv_health = &OnClick("Panel/PanelStats/ButtonAddHealth", [this] { AskToUpgrade(kHealth); });
    m_button_add_lv_armor = &OnClick("Panel/PanelStats/ButtonAddArmor", [this] { AskToUpgrade(kArmor); });
    m_button_add_lv_speed = &OnClick("Panel/PanelStats/ButtonAddSpeed", [this] { AskToUpgrade(kSpeed); });
}

void PanelShopPlayer_1::OnStart() {
    StepPanel::OnStart();
    LoadAllCharacter();
    UpdateAllShop();
}

void PanelShopPlayer_1::UpdateSuperWeaponIcon() const {
    m_image_super_icon->SetImage(m_roster.Curr() ? m_roster.Curr()->SuperWeaponIcon() : nullptr);
}

void PanelShopPlayer_1::UpdateProgressBarHealth() const { UpdateUpgradeBar(kHealth, m_image_bar_lv_health); }
void PanelShopPlayer_1::UpdateProgressBarArmor() const { UpdateUpgradeBar(kArmor, m_image_bar_lv_armor); }
void PanelShopPlayer_1::UpdateProgressBarSpeed() const { UpdateUpgradeBar(kSpeed, m_image_bar_lv_speed); }

void PanelShopPlayer_1::UpdateInteractableButtonAdd() const {
    const BodyItem* body = m_roster.Curr();
    const auto offer = [&](Button& button, const Upgrade& upgrade) {
        // With an empty list CanUpgrade is false as well, and the price of 0 merely fills the
        // argument.
        OfferAt(button, CanUpgrade(upgrade), body ? (body->*upgrade.m_price)() : 0);
    };
    offer(*m_button_add_lv_health, kHealth);
    offer(*m_button_add_lv_armor, kArmor);
    offer(*m_button_add_lv_speed, kSpeed);
}

void PanelShopPlayer_1::UpdateButtonSelectedAndBuy() {
    const BodyItem* body = m_roster.Curr();
    const bool for_sale = body && body->IsBuy();
    // Exactly one of the two buttons is switched on. An empty list counts as not for sale, so it
    // gets the select button and no lock.
    m_button_select_character->SetActive(!for_sale);
    m_button_buy_character_for_gold->SetActive(for_sale);
    m_image_lock->SetActive(for_sale);
    if (for_sale) SetText("Panel/ButtonBuyCharacterGold/TextGold", fmt::format("{}", body->Cost()));
    m_roster.UpdateSelectLabel();
}

void PanelShopPlayer_1::Step(int step) {
    m_roster.Step(step);
    UpdateAllShop();
}

void PanelShopPlayer_1::Select() {
    // The roster's Select comes last because it stores the choice: a character still for sale has
    // to be turned away before that.
    if (!m_roster.Curr() || m_roster.Curr()->IsBuy() || !m_roster.Select()) return;
    UpdateInteractableButtonAdd();
    UpdateButtonSelectedAndBuy();
}

void PanelShopPlayer_1::AskToBuy(int price, Callback<> purchase) const {
    OnBuyPanel.Raise(price, Money(), std::move(purchase));
}

void PanelShopPlayer_1::AskToBuyCharacter() {
    if (const BodyItem* body = m_roster.Curr()) AskToBuy(body->Cost(), [this] { BuyCharacter(); });
}

void PanelShopPlayer_1::AskToUpgrade(const Upgrade& upgrade) {
    const BodyItem* body = m_roster.Curr();
    if (body) AskToBuy((body->*upgrade.m_price)(), [this, &upgrade] { BuyUpgrade(upgrade); });
}

void PanelShopPlayer_1::BuyUpgrade(const Upgrade& upgrade) {
    BodyItem* body = m_roster.Curr();
    // The highest level is never sold, however often the dialog is tapped.
    if (!body || !CanUpgrade(upgrade) || !BuyParam((body->*upgrade.m_price)())) return;
    // The price was read at the old level. From level 2, the price at 2 is paid, then 3 is set and
    // stored under the character's name followed by the upgrade's key.
    const int level = (body->*upgrade.m_level)() + 1;
    (body->*upgrade.m_set_level)(level);
    Settings::SetInt(body->Name() + upgrade.m_key, level);
    OnUpdateMoney.Raise();
    // A new level changes the stats, the bar and the next price, so the whole panel is redrawn.
    UpdateAllShop();
    Settings::Save();
}

void PanelShopPlayer_1::UpdateUpgradeBar(const Upgrade& upgrade, const Handle<Image>& bar) const {
    const BodyItem* body = m_roster.Curr();
    const int level = body ? (body->*upgrade.m_level)() : 0;
    // Level 0 gives an empty bar and kMostUpgrades a full one; the cast keeps the fractions
    // between them.
    bar->SetFillAmount(static_cast<float>(level) / BodyItem::kMostUpgrades);
}

// An upgrade needs a character who is already bought and still below the highest level.
bool PanelShopPlayer_1::CanUpgrade(const Upgrade& upgrade) const {
    const BodyItem* body = m_roster.Curr();
    return body && !body->IsBuy() && (body->*upgrade.m_level)() < BodyItem::kMostUpgrades;
}
