/*
 * Keeps the weapon in view, the slots and the cartridges of one player, and draws them into
 * widgets that Bind looks up. Bind has to come first, since LoadAllWeapons already draws the
 * slots. Step and SelectSlot only move the index into the list; the Update methods then draw the
 * weapon it points at. A clip is sold by way of OfferAmmo, whose callback pays through BuyClip,
 * while a slot is filled through AskForSlot and PutInSlot.
 */
#include "ui/shop/weapon_rack.h"

#include <fmt/core.h>

#include "core/items/weapon_item.h"
#include "platform/numbers.h"
#include "platform/scene/object.h"
#include "platform/services/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/shop/shop_dialogs.h"
#include "ui/shop/step_panel.h"

namespace {

/// In hand when no slot was ever stored.
constexpr char kFirstWeapon[] = "Ps_7";

// The order is that of Stat and of the values in UpdateTextPanel, since all three are matched by
// index alone. A new stat needs its place in each, and a higher kStatCount.
constexpr std::array<std::string_view, WeaponRack::kStatCount> kStatTexts{
    "TextDamage",   "TextFireRate",    "TextCritical",         "TextAccuracy",
    "TextClipSize", "TextPierceArmor", "TextPierceReloadSpeed"};

}  // namespace

void WeaponRack::Bind(Object& panel, const Paths& paths) {
    m_image_avatar = &panel.Require<Image>(paths.m_avatar);
    m_text_name = &panel.Require<Text>(paths.m_name);
    m_text_ammo = &panel.Require<Text>("Panel/TextAmmo");
    m_button_add_ammo = &panel.Require<Button>("Panel/ButtonAddAmmo");
    m_text_level_weapon = &panel.Require<Text>(fmt::format("{}/{}", paths.m_stats, paths.m_level));
    for (int stat = 0; stat < kStatCount; ++stat) {
        m_stat_texts[stat] = &panel.Require<Text>(fmt::format("{}/{}", paths.m_stats, kStatTexts[stat]));
    }
    for (int slot = 0; slot < Constants::MAX_WEAPONS; ++slot) {
        m_image_slots[slot] = &panel.Require<Image>(fmt::format("Panel/SlotWeapons_{}/Image", slot + 1));
    }
}

// Clears the slots before it fills them, so a reload keeps no weapon of an earlier one. An empty
// slot gets no new picture here.
void WeaponRack::LoadAllWeapons(Listing listing) {
    m_list_weapons = ListWeapons(listing);
    m_weapon_slots.fill(nullptr);
    for (int slot = 0; StoredLoadout::IsSlot(slot); ++slot) {
        m_weapon_slots[slot] = m_loadout.LoadSlot(slot);
        if (m_weapon_slots[slot]) ShowInSlot(slot, m_weapon_slots[slot]);
    }
    if (m_loadout.IsMissing()) {
        // The first weapon is put in the slot and drawn, but its name isn't written to the
        // settings here; PutInSlot does that for a weapon the player chooses.
        m_weapon_slots[0] = WeaponItem::Find(kFirstWeapon);
        if (m_weapon_slots[0]) ShowInSlot(0, m_weapon_slots[0]);
    }

    for (int i = 0; i < std::ssize(m_list_weapons); ++i) {
        WeaponItem& weapon = *m_list_weapons[i];
        if (&weapon == m_weapon_slots[0]) m_curr_index_weapon = i;
        // For Listing::Found the list was made without reading ownership, so it is read here.
        // AskForSlot relies on it.
        LoadIsBuy(weapon);
        // LoadLevel is given no level, so the stored one has to be set before it. A weapon without
        // an entry starts at level 1.
        weapon.SetLevel(Settings::GetInt(weapon.Name() + Constants::LEVEL, 1));
        weapon.LoadLevel();
    }
}

WeaponItem* WeaponRack::Curr() const { return m_list_weapons.empty() ? nullptr : m_list_weapons[m_curr_index_weapon]; }

void WeaponRack::Step(int step) {
    // An empty list leaves the index at 0, and Curr then returns null without using it.
    m_curr_index_weapon = Wrapped(m_curr_index_weapon, step, static_cast<int>(m_list_weapons.size()));
}

bool WeaponRack::SelectSlot(int number) {
    if (!StoredLoadout::IsSlot(number) || !m_weapon_slots[number]) return false;
    // A slot may hold a weapon that this listing leaves out. Then the result is false too, and the
    // view stays where it was.
    const auto listed = std::ranges::find(m_list_weapons, m_weapon_slots[number]->Name(), &WeaponItem::Name);
    if (listed == m_list_weapons.end()) return false;
    m_curr_index_weapon = static_cast<int>(listed - m_list_weapons.begin());
    return true;
}

// The other slots aren't touched, so a weapon that already lies in one of them stays there as
// well.
void WeaponRack::PutInSlot(int slot) {
    WeaponItem* weapon = Curr();
    if (!weapon || !StoredLoadout::IsSlot(slot)) return;
    ShowInSlot(slot, weapon);
    m_weapon_slots[slot] = weapon;
    Settings::SetString(m_loadout.NameKey(slot), weapon->Name());
    Settings::Save();
}

// Takes the pictures from the slot widgets and not from m_weapon_slots, so the question shows just
// what the screen shows.
std::array<const Picture*, Constants::MAX_WEAPONS> WeaponRack::SlotSprites() const {
    std::array<const Picture*, Constants::MAX_WEAPONS> sprites{};
    for (int slot = 0; slot < Constants::MAX_WEAPONS; ++slot) sprites[slot] = m_image_slots[slot]->GetImage();
    return sprites;
}

void WeaponRack::AskForSlot(const SlotQuestion& question) {
    // A weapon that is still for sale can't go into a slot.
    if (!Curr() || Curr()->IsBuy()) return;
    const auto sprites = SlotSprites();
    // The answer comes later and places the weapon that is in view by then. The callback holds
    // this rack, which must outlive the question.
    question.Raise(sprites[0], sprites[1], sprites[2], [this](int slot) { PutInSlot(slot); });
}

void WeaponRack::OfferAmmo(const AmmoOffer& offer, Callback<> bought) {
    const WeaponItem* weapon = Curr();
    const StatValue* pool = weapon && !weapon->IsMelee() ? GetStat(weapon->GetTypeWeapon()) : nullptr;
    if (!pool) return;
    // The clip size that the dialog passes isn't used: BuyClip reads it from the weapon in view
    // and checks wallet and pool afresh, so a refused clip changes nothing and isn't announced.
    offer.Raise(*weapon, *pool, [this, bought = std::move(bought)](int /*clip*/) {
        if (!BuyClip()) return;
        bought();
        UpdateAmmo();
        Settings::Save();
    });
}

// Both checks come before any change. With 500 coins, a clip of 30 at 5 each and 40 cartridges in
// a pool of 100, it leaves 350 coins and 70 cartridges. The caller saves the settings.
bool WeaponRack::BuyClip() {
    const WeaponItem* weapon = Curr();
    StatValue* pool = weapon ? GetStat(weapon->GetTypeWeapon()) : nullptr;
    // A clip that would not fit is never sold: the pouch would spill what was paid for.
    if (!pool || !PanelBuyAmmo::CanBuyClip(*weapon, *pool, StepPanel::Money())) return false;
    if (!StepPanel::BuyParam(PanelBuyAmmo::ClipCost(*weapon))) return false;
    pool->SetCurrValue(pool->CurrValue() + static_cast<float>(weapon->GetClipSize()));
    SaveAmmo(weapon->GetTypeWeapon());
    return true;
}

void WeaponRack::UpdateAvatar() const { m_image_avatar->SetImage(Curr() ? Curr()->Icon() : nullptr); }

void WeaponRack::UpdateTextkName() const { m_text_name->SetText(Curr() ? Curr()->Name() : ""); }

void WeaponRack::UpdateAmmo() {
    const WeaponItem* weapon = Curr();
    const StatValue* pool = weapon ? m_pools.GetStat(weapon->GetTypeWeapon()) : nullptr;
    // A weapon whose type has no pool shows an empty count, not a zero.
    m_text_ammo->SetText(pool ? FormatNumber(pool->CurrValue()) : "");
    m_button_add_ammo->SetInteractable(weapon && !weapon->IsMelee());
}

void WeaponRack::UpdateTextPanel() const {
    const WeaponItem* weapon = Curr();
    if (!weapon) return;
    // A melee weapon shows a dash for everything but its damage.
    const auto for_guns = [&](float value, std::string_view pattern) {
        return weapon->IsMelee() ? std::string("-") : FormatNumber(value, pattern);
    };
    const std::array<std::string, kStatCount> shown{
        FormatNumber(weapon->GetDamage()),
        for_guns(weapon->GetFireRate(), "0.00"),
        for_guns(weapon->GetCritical(), "0.00"),
        for_guns(weapon->GetAccuracyView(), "0"),
        for_guns(static_cast<float>(weapon->GetClipSize()), "0"),
        for_guns(weapon->GetPierceArmor(), "0.00"),
        for_guns(weapon->GetReloadSpeed(), "0.00"),
    };
    for (int stat = 0; stat < kStatCount; ++stat) m_stat_texts[stat]->SetText(shown[stat]);
    m_text_level_weapon->SetText(fmt::format("Lv. {}", weapon->Level()));
}

void WeaponRack::ShowInSlot(int slot, const WeaponItem* weapon) const { m_image_slots[slot]->SetImage(weapon->Icon()); }
