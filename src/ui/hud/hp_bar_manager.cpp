/*
 * The bar listens to no event: it reads the player's health anew in OnFrame. Until the search
 * begun in OnStart succeeds, Player() is null and the bar keeps the fill it has.
 */
#include "ui/hud/hp_bar_manager.h"

#include "core/player/player_stat.h"
#include "platform/resources/fields.h"
#include "platform/widgets/image.h"
#include "ui/hud/gauge.h"

void AbstractHpBar::OnCreate() { m_hp_bar = &Owner().Require<Image>("ImageBackground/ImageHP"); }

void AbstractHpBar::OnFrame() {
    if (const AbstractPlayerStat* player = Player()) {
        m_hp_bar->SetFillAmount(FillOf(player->m_health.CurrValue(), player->m_health.Value()));
    }
}

void HPBarManager::Describe(Fields& fields) { fields("m_type_player", m_type_player); }

void HPBarManager::OnStart() {
    // The test stores what it finds in m_player_stat, which is how the result reaches Player().
    Run(WaitForPlayer([this] {
        m_player_stat = m_type_player == Constants::TypePlayer::PLAYERONE ? PlayerStat::m_player_stat_one
                                                                          : PlayerStat::m_player_stat_two;
        return m_player_stat != nullptr;
    }));
}

const AbstractPlayerStat* HPBarManager::Player() const { return m_player_stat; }
