#pragma once

#include "ui/shop/character_roster.h"
#include "ui/shop/step_panel.h"
#include "ui/shop/weapon_rack.h"

/// The third step of the shop, with two players on one device: player two chooses a character and three weapons of
/// those that are owned, and buys his own cartridges. Everything else is bought in the first two steps.
class PanelSelectPlayer_2 : public StepPanel {
public:
    using CallbackSelectWeapon = WeaponRack::SlotQuestion;
    using CallbackBuyAmmoWeapon = WeaponRack::AmmoOffer;

    /// Coins were spent.
    Event<> OnUpdateMoney;
    CallbackSelectWeapon OnSelectWeapon;
    CallbackBuyAmmoWeapon OnBuyAmmoWeapon;

    PanelSelectPlayer_2() : m_rack(Constants::TypePlayer::PLAYERTWO) {}

    void LoadAmmo() { m_rack.LoadAmmo(); }
    void SaveAmmo(Constants::TypeWeapon type_weapon) const { m_rack.SaveAmmo(type_weapon); }
    StatValue* GetStat(Constants::TypeWeapon type_weapon) { return m_rack.GetStat(type_weapon); }
    void LoadAllCharacter() { m_roster.LoadAllCharacter(Listing::Owned); }
    void UpdateAllCharacter();
    void LoadAllWeapons() { m_rack.LoadAllWeapons(Listing::Owned); }
    void UpdateAllWeapons();
    void SelectSlot(int number);

private:
    void OnCreate() override;
    void OnStart() override;

    void StepCharacter(int step);
    void StepWeapon(int step);

    CharacterRoster m_roster{"CHARACTER_SELECTED_2"};
    WeaponRack m_rack;
};
