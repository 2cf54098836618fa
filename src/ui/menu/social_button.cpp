/*
 * Opens a link when the button on its own object is pressed. At start the kind picks a setting to
 * read into the field that the scene filled, and the press uses what that field holds by then.
 */
#include "ui/menu/social_button.h"

#include "platform/resources/config.h"
#include "platform/resources/fields.h"
#include "platform/services/device.h"
#include "platform/widgets/button.h"

namespace {

/// The setting that holds the page of each kind; other kinds keep the address of the scene.
std::string_view LinkSetting(int type) {
    // A number outside the enumerators, such as 3, matches no case and gets the empty name.
    switch (static_cast<SocialButton::TYPE>(type)) {
        case SocialButton::TYPE::TWITTER: return "studio_twitter_link";
        case SocialButton::TYPE::VK: return "studio_vk_link";
        case SocialButton::TYPE::OURGAME: return "studio_store_link";
    }
    return {};
}

}  // namespace

void SocialButton::Describe(Fields& fields) {
    fields("m_type", m_type);
    fields("m_url", m_url);
}

void SocialButton::OpenURL(std::string_view url) { Device::OpenLink(url); }

void SocialButton::OnStart() {
    if (const std::string_view setting = LinkSetting(m_type); !setting.empty()) ReadConfig(setting, m_url);
    WhileAlive(Owner().Require<Button>(".").Clicked.Listen([this] { OpenURL(m_url); }));
}
