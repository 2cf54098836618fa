#pragma once

#include "core/constants.h"
#include "platform/scene/component.h"

class AbstractPlayerStat;
class Image;
class PlayerStat;

/// A player's health bar. Where the player comes from is the one thing that a networked bar does otherwise.
class AbstractHpBar : public Component {
protected:
    void OnCreate() override;
    void OnFrame() override;

    /// Null while there is none to show.
    virtual const AbstractPlayerStat* Player() const = 0;

private:
    Handle<Image> m_hp_bar;
};

/// The health bar of player one or two on this device, which keeps the first player that it finds.
class HPBarManager : public AbstractHpBar {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    const AbstractPlayerStat* Player() const override;

    Constants::TypePlayer m_type_player = Constants::TypePlayer::PLAYERONE;
    Handle<PlayerStat> m_player_stat;
};
