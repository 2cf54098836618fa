#pragma once

#include "ui/panels/sliding_panel.h"

class WeaponItem;

/// Presents the weapon that was found in a chest.
class PanelWeaponTakeOk : public SlidingPanel {
public:
    PanelWeaponTakeOk();

    void Show(const WeaponItem* weapon_item, Callback<> callback = {});
    void UpdateUI();

private:
    void OnCreate() override;

    const WeaponItem* m_weapon_item = nullptr;
};
