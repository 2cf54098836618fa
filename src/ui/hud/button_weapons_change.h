#pragma once

#include "core/constants.h"
#include "platform/scene/component.h"

class Button;
class Image;
class Picture;
class WeaponItem;
class WeaponManager;

/// Shows a player's weapon, and asks for the next one when pressed. A networked button says otherwise whose
/// weapon it shows and how it asks.
class AbstractButtonWeaponsChange : public Component {
public:
    void Describe(Fields& fields) override;

    /// Null for bare hands.
    void CurrGunChanged(const WeaponItem* item, Constants::TypePlayer type_player);

protected:
    void OnCreate() override;
    void OnEnable() override;

    virtual bool Hears(Constants::TypePlayer type_player) const = 0;
    virtual void AskForNext() = 0;

    void ShowIcon(const WeaponItem* item);

private:
    const Picture* m_sprite_arm = nullptr;
    Handle<Image> m_image_icon;
    Handle<Button> m_button_weapons_changed;
};

/// The weapon of player one or two on this device, shown from the moment he comes.
class ButtonWeaponsChange : public AbstractButtonWeaponsChange {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    bool Hears(Constants::TypePlayer type_player) const override { return type_player == m_type_player; }
    void AskForNext() override;

    Routine ShowWhenFound();

    Constants::TypePlayer m_type_player = Constants::TypePlayer::PLAYERONE;
    Handle<WeaponManager> m_weapon_manager;
};
