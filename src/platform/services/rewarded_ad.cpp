/*
 * Gives each ad an object of its own under the root, kept across scenes, so that destroying the ad
 * can simply destroy its owner.
 */
#include "platform/services/rewarded_ad.h"

#include "platform/log.h"
#include "platform/scene/world.h"
#include "platform/services/house_ad.h"

namespace Ads {

void Initialise() { Log::Info("Rewarded videos are the game's own; no ad network is contacted"); }

RewardedAd& CreateRewardedAd(std::string_view unit) {
    Object& object = World::Root().AddChild("RewardedAd");
    object.KeepAcrossScenes();
    return object.Add<HouseAd>(unit);
}

void Destroy(RewardedAd& ad) { ad.Owner().Destroy(); }

}  // namespace Ads
