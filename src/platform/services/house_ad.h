#pragma once

#include "platform/services/rewarded_ad.h"

/// The built-in rewarded video: a template that plays over the whole screen while the game stands still.
class HouseAd final : public RewardedAd {
public:
    explicit HouseAd(std::string_view unit) : m_unit(unit) {}

    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return m_is_loaded; }
    void Show() override;

private:
    void OnDestroy() override;

    Routine Loading();
    Routine Playing();
    void Close();

    std::string m_unit;
    bool m_is_loaded = false;
    Handle<Object> m_video;
    Subscription m_close_clicked;
};
