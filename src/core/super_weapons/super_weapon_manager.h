#pragma once

#include "core/constants.h"
#include "platform/scene/component.h"

class AbstractPlayerStat;

/// A character's super weapon, on a child of the character: it attacks when that player's gauge is spent.
class SuperWeaponManager : public Component {
public:
    void SuperWeaponActivate(Constants::TypePlayer player, int level);

protected:
    void OnCreate() override;
    void OnEnable() override;

    virtual void Attack() = 0;

    /// The pivot that the player's aim turns.
    const Object& Aim() const {
        if (const Object* aim = m_aim_rot) return *aim;
        return Owner();
    }

private:
    Handle<AbstractPlayerStat> m_player_stat;
    Handle<Object> m_aim_rot;
};
