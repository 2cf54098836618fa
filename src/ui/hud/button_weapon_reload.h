#pragma once

#include <string>

#include "platform/scene/component.h"

class Button;

/// Reloads a player's weapon before its magazine is empty, by the event that it is given.
class ButtonWeaponReload : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::string m_message = "Pl1Reload";
    Handle<Button> m_button_weapon_reloads;
};
