/*
 * Shows a mission's texts and offers player one two boosts. Each showing starts one polling
 * routine per boost, which enables its button while ADS_manager has a video. A press adds the buff
 * and sets the flag that ends that routine.
 */
#include "ads/panel_boost.h"

#include "ads/ads_manager.h"
#include "core/player/player_stat.h"
#include "level/buffs/buff.h"
#include "level/buffs/buff_manager.h"
#include "platform/resources/fields.h"
#include "platform/widgets/button.h"

void PanelBoost::Describe(Fields& fields) {
    SlidingPanel::Describe(fields);
    // The field names differ from the members: both buffs sit inside Boost structs.
    fields("m_buff_money", m_money.m_buff);
    fields("m_buff_damage", m_damage.m_buff);
}

void PanelBoost::Show(std::string_view mission, std::string_view brifing, Callback<> callback) {
    SetText("Panel/TextMission", mission);
    SetText("Panel/TextBrifing", brifing);
    ShowPanel(std::move(callback));
}

void PanelBoost::ShowPanel(Callback<> /*callback*/) {
    SlidingPanel::ShowPanel();
    Run(KeepOnOffer(&m_money));
    Run(KeepOnOffer(&m_damage));
}

void PanelBoost::OnCreate() {
    SlidingPanel::OnCreate();
    m_money.m_button = &OnClick("Panel/ButtonBoostMoney", [this] { Grant(m_money); });
    m_damage.m_button = &OnClick("Panel/ButtonBoostDamage", [this] { Grant(m_damage); });
    OnClick("Panel/ButtonPlay", [this] { HidePanel(); });
}

// The pointer leads to a member of the panel, so the routine must not outlive it.
Routine PanelBoost::KeepOnOffer(Boost* boost) {
    // Reset here, so a boost taken earlier is on offer again at the next showing.
    boost->m_is_added = false;
    while (!boost->m_is_added) {
        boost->m_button->SetInteractable(ADS_manager::HasVideo());
        co_await ADS_manager::kPollInterval;
    }
}

// Player one is the one who pressed; without his buffs the button comes back at the next poll.
void PanelBoost::Grant(Boost& boost) {
    // The loop may sleep for up to a second before it sees the flag, and a second press must not
    // land in that time.
    boost.m_button->SetInteractable(false);
    const PlayerStat* player = PlayerStat::GetPlayerStat_ONE();
    BuffManager* buffs = player ? player->Owner().Get<BuffManager>() : nullptr;
    if (!buffs) return;
    buffs->AddBuff(boost.m_buff);
    boost.m_is_added = true;
}
