/*
 * Plays a template as a rewarded video. Load waits briefly and raises Loaded or FailedToLoad; Show
 * holds game time and starts Playing, which counts down and grants the reward. Both the countdown
 * and the close button end in Close.
 */
#include "platform/services/house_ad.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/resources/config.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

constexpr float kLoadSeconds = 0.5f;
constexpr float kVideoSeconds = 5;

const Template* Advert() {
    const Template* advert = nullptr;
    ReadConfig("house_advert", advert);
    return advert;
}

}  // namespace

void HouseAd::Load(const AdRequest& request) {
    std::string extras;
    for (const auto& [key, value] : request.m_extras) extras += fmt::format(" {}={}", key, value);
    Log::Info(fmt::format("Rewarded video requested for \"{}\", extras:{}", m_unit, extras.empty() ? " none" : extras));
    Run(Loading());
}

void HouseAd::Show() {
    // Clearing the flag uses up the load: another showing needs another Load.
    if (!std::exchange(m_is_loaded, false)) return FailedToShow.Raise();

    m_video = &World::Instantiate(*Advert(), &Owner());
    m_close_clicked = m_video->Require<Button>("ButtonClose").Clicked.Listen([this] { Close(); });
    Time::Hold(true);
    Opening.Raise();
    Run(Playing());
}

void HouseAd::OnDestroy() {
    // Lifts the hold if the ad is destroyed in mid-video; otherwise game time would stay stopped.
    if (m_video) Time::Hold(false);
}

Routine HouseAd::Loading() {
    co_await RealSeconds{kLoadSeconds};
    m_is_loaded = !m_unit.empty() && Advert();
    (m_is_loaded ? Loaded : FailedToLoad).Raise();
}

Routine HouseAd::Playing() {
    Image& ring = m_video->Require<Image>("Countdown/Ring");
    Text& seconds = m_video->Require<Text>("Countdown/Text");
    // Runs on the real clock, as game time is held. After 1.2 seconds, 3.8 remain and the text
    // shows 4.
    for (Tween video(kVideoSeconds, Tween::Clock::Real); video.Advance(); co_await NextFrame{}) {
        ring.SetFillAmount(1 - video.Fraction());
        seconds.SetText(FormatNumber(std::ceil(video.Between(kVideoSeconds, 0.0f))));
    }
    EarnedReward.Raise();
    Close();
}

void HouseAd::Close() {
    // Ends Playing, so a click on the button before the countdown is over earns no reward.
    StopRoutines();
    m_video->SetActive(false);
    // Cleared so that a later OnDestroy doesn't lift a hold that belongs to something else.
    std::exchange(m_video, nullptr)->Destroy();
    Time::Hold(false);
    Closed.Raise();
}
