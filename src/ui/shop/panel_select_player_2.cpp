/*
 * Lets player two step through the owned characters and weapons, choose from them and buy
 * cartridges. The buttons pass to the roster or the rack, which hold the state, and the panel then
 * redraws the half that changed. Questions and money changes go out through its events, for the
 * screen around it to answer.
 */
#include "ui/shop/panel_select_player_2.h"

#include <fmt/core.h>

#include "platform/scene/object.h"

void PanelSelectPlayer_2::UpdateAllCharacter() {
    m_roster.UpdateAvatar();
    m_roster.UpdateTextkName();
    m_roster.UpdateTextPanel();
    m_roster.UpdateSelectLabel();
}

void PanelSelectPlayer_2::UpdateAllWeapons() {
    m_rack.UpdateAvatar();
    m_rack.UpdateTextkName();
    m_rack.UpdateAmmo();
    m_rack.UpdateTextPanel();
}

void PanelSelectPlayer_2::SelectSlot(int number) {
    if (m_rack.SelectSlot(number)) UpdateAllWeapons();
}

void PanelSelectPlayer_2::OnCreate() {
    StepPanel::OnCreate();
    m_roster.Bind(Owner(), {"Panel/ImageBgIconCharacter/ImageAvatar", "Panel/ImageBgNameCharacter/TextName",
                            "Panel/PanelStatsCharacter"});
    m_rack.Bind(Owner(), {"Panel/ImageBgIconWeapons/ImageAvatar", "Panel/ImageBgNameWeapons/TextName",
                          "Panel/PanelStatsWeapon", "TextLevel"});

    OnClick("Panel/ButtonCharacterPrev", [this] { StepCharacter(-1); });
    OnClick("Panel/ButtonCharacterNext", [this] { StepCharacter(1); });
    OnClick("Panel/ButtonSelectCharacter", [this] {
        // The other widgets show the character in view, who stays the same.
        if (m_roster.Select()) m_roster.UpdateSelectLabel();
    });
    OnClick("Panel/ButtonWeaponPrev", [this] { StepWeapon(-1); });
    OnClick("Panel/ButtonWeaponNext", [this] { StepWeapon(1); });
    OnClick("Panel/ButtonSelectWeapons", [this] { m_rack.AskForSlot(OnSelectWeapon); });
    OnClick("Panel/ButtonAddAmmo", [this] { m_rack.OfferAmmo(OnBuyAmmoWeapon, [this] { OnUpdateMoney.Raise(); }); });
    for (int slot = 0; slot < Constants::MAX_WEAPONS; ++slot) {
        // Slots count from 0 but their buttons from 1, so SlotWeapons_1 calls SelectSlot(0). The
        // lambda copies the slot, since the loop variable is gone by the time of a tap.
        OnClick(fmt::format("Panel/SlotWeapons_{}", slot + 1), [this, slot] { SelectSlot(slot); });
    }

    LoadAmmo();
}

void PanelSelectPlayer_2::OnStart() {
    StepPanel::OnStart();
    // Each list is loaded before it is drawn, or there would be nothing in view.
    LoadAllCharacter();
    UpdateAllCharacter();
    LoadAllWeapons();
    UpdateAllWeapons();
}

void PanelSelectPlayer_2::StepCharacter(int step) {
    m_roster.Step(step);
    UpdateAllCharacter();
}

void PanelSelectPlayer_2::StepWeapon(int step) {
    m_rack.Step(step);
    UpdateAllWeapons();
}
