/*
 * Offers coins for a video and pays them into the stored wallet. While the panel's routine runs,
 * it keeps the button in step with whether a video is loaded. A press goes through the
 * PanelAD200Money prompt, and Pay runs once the reward is earned.
 */
#include "ads/panel_add_money.h"

#include "ads/video_offer.h"
#include "ads/video_prompt.h"
#include "core/constants.h"
#include "platform/numbers.h"
#include "platform/scene/object.h"
#include "platform/services/settings.h"
#include "platform/widgets/button.h"

namespace {

constexpr std::int64_t kCoinsForVideo = 200;

}  // namespace

PanelAddMoney::PanelAddMoney()
    : SlidingPanel({.m_start_position{0, 2000},
                    .m_hide_position{0, -2000},
                    .m_time_move = 0.5f,
                    .m_dimmer = "Fade",
                    .m_dim_alpha = 0.6f,
                    .m_dim_clock = Tween::Clock::Game}) {}

void PanelAddMoney::ShowPanel(Callback<> /*callback*/) {
    SlidingPanel::ShowPanel();
    Run(EnableWhileVideoIsLoaded(m_button_ad_money));
}

void PanelAddMoney::OnCreate() {
    SlidingPanel::OnCreate();
    m_panel_ad_200_money = &Owner().Require<PanelAD200Money>("../PanelAD200Money");
    m_button_ad_money = &OnClick("Panel/PanelAdMoney/ButtonAdMoney", [this] { OfferCoins(); });
    OnClick("Panel/ButtonBack", [this] { HidePanel(); });
}

void PanelAddMoney::OfferCoins() {
    // Off at once against a second press; the polling routine turns it on again if a video is
    // still loaded.
    m_button_ad_money->SetInteractable(false);
    m_panel_ad_200_money->Offer(*this, [this] { Pay(); });
}

void PanelAddMoney::Pay() const {
    // The 64-bit constant widens the sum, so 2147483600 + 200 gives 2147483800 without wrapping
    // before Saturated sees it.
    Settings::SetInt(Constants::MONEY, Saturated(Settings::GetInt(Constants::MONEY) + kCoinsForVideo));
    Settings::Save();
    // Raised after the write, so a listener that reads the wallet finds the new amount.
    OnMoneyUpdate.Raise();
}
