#pragma once

#include <string>

#include "core/services/singleton.h"
#include "platform/scene/event.h"

class RewardedAd;

/// Keeps one rewarded video at hand, and grants the reward of the offer that asked for it.
class ADS_manager : public Singleton<ADS_manager> {
public:
    /// How often an open offer asks whether a video has loaded.
    static constexpr Seconds kPollInterval{1};

    // For the offers: the two operations below, on the service unless that has ended.
    static bool HasVideo();
    /// The reward is dropped if the panel is gone by then.
    static void ShowVideoFor(const Component& panel, Callback<> reward);

    bool CheckIsLoadedRewardedVideo() const;
    /// False, and nothing changes, when no video is loaded.
    bool ShowRewardedVideo(Callback<> callback_reward);

private:
    void OnCreate() override;
    void OnStart() override;

    void RequestReward();
    Routine NewReward();
    void HandleUserEarnedReward() const;
    void HandleRewardedAdClosed() { Run(NewReward()); }

    /// 1 when the player has declined personalised ads.
    int gdpr = 0;
    std::string rewardvideoID;
    Handle<RewardedAd> m_rewardBasedVideo;
    Callback<> m_callback_reward;
    Subscription m_earned_reward;
    Subscription m_closed;
};
