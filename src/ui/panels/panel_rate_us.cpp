/*
 * Shows the rating question when `RateUsShow` is broadcast. Both answers report the choice and
 * hide the panel, and agreeing also opens the link configured as `store_link`.
 */
#include "ui/panels/panel_rate_us.h"

#include "ads/tarvo_analytics.h"
#include "core/events.h"
#include "core/services/language_manager.h"
#include "platform/resources/config.h"
#include "platform/scene/time.h"
#include "platform/services/device.h"

void PanelRateUs::OnCreate() {
    FadingPanel::OnCreate();
    SetText("ImageFade/TextRateUs", LanguageManager::LevelUIText("21", "RATE US"));
    SetText("ImageFade/Text", LanguageManager::LevelUIText("22", "Enjoying the shift?"));
    SetText("ImageFade/ButtonRateUs/Text", LanguageManager::LevelUIText("23", "RATE"));
    SetText("ImageFade/ButtonBack/Text", LanguageManager::LevelUIText("24", "NO, THANKS"));

    OnClick("ImageFade/ButtonBack", [this] { Decline(); });
    OnClick("ImageFade/ButtonRateUs", [this] { Rate(); });
}

void PanelRateUs::OnEnable() {
    // The content that gets concealed is the child `ImageFade`, not this component's object, so a
    // hidden panel still hears the broadcast.
    WhileEnabled(events::RateUsShow.Listen([this] { RateUsShow(); }));
}

void PanelRateUs::Decline() {
    tarvo_analytics::Report("Rate_NO");
    HidePanel();
}

void PanelRateUs::Rate() {
    // Time runs again at once here; the hide by itself would resume it after the half-second fade.
    Time::SetScale(1);
    tarvo_analytics::Report("Rate_YES");
    std::string link;
    ReadConfig("store_link", link);
    Device::OpenLink(link);
    HidePanel();
}
