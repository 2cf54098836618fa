/*
 * Shows a sum and pays it through a stored callback once a video offer succeeds. `Show` keeps the
 * callback, and the offer hands it to `HidePanel`, which runs it after the slide out. The exit
 * button hides the panel without it, so nothing is paid.
 */
#include "ui/panels/panel_safe_money.h"

#include "ads/ads_manager.h"
#include "ads/video_prompt.h"
#include "core/services/language_manager.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

// A second hide would drop the payment that the first one carries.
PanelSafeMoney::PanelSafeMoney()
    : SlidingPanel({.m_start_position{0, 4000}, .m_hide_position{0, -4000}, .m_dimmer = "ImageFade"},
                   {.m_stops_time = true, .m_deaf_when_leaving = true}) {}

void PanelSafeMoney::Show(int money, Callback<> callback) {
    m_callback = std::move(callback);
    m_text_money->SetText(std::to_string(money));
    // Checked once for each show; this panel doesn't poll for a video.
    m_button_ad->SetInteractable(ADS_manager::HasVideo());
    ShowPanel();
}

void PanelSafeMoney::HidePanel(Callback<> callback) {
    SlidingPanel::HidePanel([callback = std::move(callback)] {
        // The base class would run the callback first and resume time after it. This panel's own
        // hold is already dropped here, so time stays stopped only for another open panel.
        ResumeTime();
        if (callback) callback();
    });
}

void PanelSafeMoney::OnCreate() {
    SlidingPanel::OnCreate();
    m_panel_watch_ad = &Owner().Require<PanelWatchAd>("../PanelWatchAd");
    m_text_money = &Owner().Require<Text>("Panel/TextMoney");
    m_button_ad = &OnClick("Panel/ButtonAD", [this] { OfferMoney(); });
    OnClick("Panel/ButtonExit", [this] { HidePanel(); });
}

// The sum as the panel shows it, then the unit, which stays the same in every language.
void PanelSafeMoney::OfferMoney() {
    // With 250 in the label, the wording here reads "Watch a video and take 250 gold."
    m_panel_watch_ad->SetTextInfo(LanguageManager::LevelUIText("34", "Watch a video and take ") +
                                  m_text_money->GetText() + " gold.");
    m_panel_watch_ad->Offer(*this, [this] {
        m_button_ad->SetInteractable(false);
        HidePanel(m_callback);
    });
}
