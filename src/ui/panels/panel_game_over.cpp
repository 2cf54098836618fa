/*
 * Hides the panel first and acts on the player's choice once the fade out has ended. Exit and
 * restart raise static events, while the video button passes through the offer panel and then
 * revives the players. A routine started at each show keeps that button off until a video is
 * ready.
 */
#include "ui/panels/panel_game_over.h"

#include "ads/ads_manager.h"
#include "ads/video_offer.h"
#include "ads/video_prompt.h"
#include "core/events.h"
#include "core/services/language_manager.h"
#include "platform/widgets/button.h"

namespace {

void RevivePlayers() {
    events::ResetLife.Broadcast(Constants::TypePlayer::PLAYERONE);
    if (Constants::IS_TWO_PLAYER) events::ResetLife.Broadcast(Constants::TypePlayer::PLAYERTWO);
}

}  // namespace

void PanelGameOver::ShowPanel(Callback<> /*callback*/) {
    FadingPanel::ShowPanel();
    // Started after the base call, which stops the panel's routines and would end this one too.
    Run(AwaitVideo());
}

void PanelGameOver::OnCreate() {
    FadingPanel::OnCreate();
    m_panel_watch_ad = &Owner().Require<PanelWatchAd>("../PanelWatchAd");

    SetText("ImageFade/TextInfo", VideoNotice());
    SetText("ImageFade/TextMenu", LanguageManager::LevelUIText("19", "MENU"));
    SetText("ImageFade/ButtonRestartGame/TextContinue", LanguageManager::LevelUIText("20", "RESTART"));
    SetText("ImageFade/ButtonADRestartGame/TextContinue", LanguageManager::LevelUIText("18", "CONTINUE"));

    OnClick("ImageFade/ButtonExit", [this] { HidePanel([] { OnToMenu.Raise(); }); });
    OnClick("ImageFade/ButtonRestartGame", [this] { HidePanel([] { OnRestart.Raise(); }); });
    m_button_ad_continue = &OnClick("ImageFade/ButtonADRestartGame", [this] { OfferToContinue(); });
}

Routine PanelGameOver::AwaitVideo() {
    // Tested before the first wait, so a video that is ready leaves the button on from the start.
    while (!ADS_manager::HasVideo()) {
        m_button_ad_continue->SetInteractable(false);
        co_await ADS_manager::kPollInterval;
    }
    m_button_ad_continue->SetInteractable(true);
}

void PanelGameOver::OfferToContinue() {
    // The polling ends at the first video found, and that video may be gone by the time of the
    // press. The button then goes back to waiting.
    if (!ADS_manager::HasVideo()) {
        Run(AwaitVideo());
        return;
    }
    m_panel_watch_ad->SetTextInfo(LanguageManager::LevelUIText("33", "Watch a video to get back on your feet?"));
    m_panel_watch_ad->Offer(*this, [this] { HidePanel(RevivePlayers); });
}
