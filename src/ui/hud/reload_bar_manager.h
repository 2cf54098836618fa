#pragma once

#include "core/constants.h"
#include "platform/scene/component.h"

class AbstractWeaponManager;
class Image;
class WeaponManager;

/// A player's magazine, which turns red and fills up while he reloads. A networked bar says otherwise which player
/// it serves, which reloads it hears, and how full his magazine is.
class AbstractReloadBar : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    /// Null while there is none to show.
    virtual const AbstractWeaponManager* Manager() const = 0;
    virtual bool Hears(Constants::TypePlayer type_player) const = 0;
    /// From 0 to 1, and 0 without a weapon that has a magazine.
    virtual float MagazineFill() const = 0;

private:
    void ReloadWeapons(float time, Constants::TypePlayer type_player);
    Routine Reload(float time);
    void Paint(bool is_reload);

    Handle<Image> m_reload;
    bool m_is_reload = false;
    RoutineId m_coroutine{};
};

/// The magazine of player one or two on this device, who is looked for until he has come.
class ReloadBarManager : public AbstractReloadBar {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    const AbstractWeaponManager* Manager() const override;
    bool Hears(Constants::TypePlayer type_player) const override { return type_player == m_type_player; }
    float MagazineFill() const override;

    Constants::TypePlayer m_type_player = Constants::TypePlayer::PLAYERONE;
    Handle<WeaponManager> m_weapon_manager;
};
