#pragma once

#include <string>

#include "core/constants.h"
#include "core/items/body_item.h"
#include "platform/scene/object.h"

/// Brings a player's chosen character into the level where it stands, and tells his camera and his HUD.
class PlayerCreators : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;

    bool IsPlayerTwo() const { return m_player_type == Constants::TypePlayer::PLAYERTWO; }
    void LoadCharacter();
    void CreatePlayer(const Template& body);

    Constants::TypePlayer m_player_type = Constants::TypePlayer::PLAYERONE;
    std::string m_character_selected = BodyItem::kFirst;
    BodyItem* m_body_item = nullptr;
    Handle<Object> m_player;
    bool m_is_double_radius_find_player = false;
};
