/*
 * Keeps one rewarded video loaded and routes its reward to whoever asked for it. At creation the
 * service reads the stored consent answer and the ad unit, then requests a video. Showing one
 * stores the caller's callback, which runs when the ad reports an earned reward. When the ad
 * closes, a routine waits and requests the next video.
 */
#include "ads/ads_manager.h"

#include "platform/resources/config.h"
#include "platform/scene/random.h"
#include "platform/services/rewarded_ad.h"
#include "platform/services/settings.h"

namespace {

constexpr Seconds kPauseBetweenVideos{2};

}  // namespace

bool ADS_manager::HasVideo() {
    const ADS_manager* ads = Instance();
    return ads && ads->CheckIsLoadedRewardedVideo();
}

void ADS_manager::ShowVideoFor(const Component& panel, Callback<> reward) {
    ADS_manager* ads = Instance();
    if (!ads) return;
    // The handle is tested when the reward falls due, not now, since the panel may go while the
    // video plays.
    ads->ShowRewardedVideo([asker = Handle<const Component>(&panel), reward = std::move(reward)] {
        if (asker) reward();
    });
}

bool ADS_manager::CheckIsLoadedRewardedVideo() const { return m_rewardBasedVideo && m_rewardBasedVideo->IsLoaded(); }

bool ADS_manager::ShowRewardedVideo(Callback<> callback_reward) {
    if (!CheckIsLoadedRewardedVideo()) return false;
    m_callback_reward = std::move(callback_reward);
    m_rewardBasedVideo->Show();
    return true;
}

void ADS_manager::OnCreate() {
    // Read once, before the first request; an answer given later is not seen by this instance.
    gdpr = Settings::GetInt("result_gdpr_sdk");
    ReadConfig("rewarded_ad_unit", rewardvideoID);
    Ads::Initialise();
    RequestReward();
}

void ADS_manager::OnStart() { Random::Reseed(); }

void ADS_manager::RequestReward() {
    // Also reached after a video closes, when the handle may still hold the ad just shown.
    if (m_rewardBasedVideo) Ads::Destroy(*m_rewardBasedVideo);
    m_rewardBasedVideo = &Ads::CreateRewardedAd(rewardvideoID);
    m_earned_reward = m_rewardBasedVideo->EarnedReward.Listen([this] { HandleUserEarnedReward(); });
    m_closed = m_rewardBasedVideo->Closed.Listen([this] { HandleRewardedAdClosed(); });

    AdRequest request;
    if (gdpr == 1) request.m_extras["npa"] = "1";
    m_rewardBasedVideo->Load(request);
}

Routine ADS_manager::NewReward() {
    co_await kPauseBetweenVideos;
    RequestReward();
}

void ADS_manager::HandleUserEarnedReward() const {
    Log::Info("HandleUserEarnedReward");
    if (m_callback_reward) m_callback_reward();
}
