#include "ads/panel_boost.h"

#include "ads/ads_manager.h"
#include "platform/resources/fields.h"
#include "platform/widgets/button.h"

void PanelBoost::Describe(Fields& /*fields*/) {}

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

Routine PanelBoost::KeepOnOffer(Boost* boost) {
    boost->m_is_added = false;
    while (!boost->m_is_added) {
        boost->m_button->SetInteractable(ADS_manager::HasVideo());
        co_await ADS_manager::kPollInterval;
    }
}

void PanelBoost::Grant(Boost& boost) { boost.m_button->SetInteractable(false); }
