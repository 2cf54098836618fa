#pragma once

#include <map>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

struct AdRequest {
    std::map<std::string, std::string> m_extras;
};

/// One rewarded video of the ads provider, good for one showing. It outlives scene loads.
class RewardedAd : public Component {
public:
    Event<> Loaded;
    Event<> FailedToLoad;
    Event<> Opening;
    Event<> FailedToShow;
    /// At most once, before `Closed`.
    Event<> EarnedReward;
    Event<> Closed;

    virtual void Load(const AdRequest& request) = 0;
    /// From when it is ready until it is shown.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// The ads provider. The built-in one shows the game's own advert, and contacts no network.
namespace Ads {

void Initialise();
RewardedAd& CreateRewardedAd(std::string_view unit);
void Destroy(RewardedAd& ad);

}  // namespace Ads
