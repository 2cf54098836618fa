#pragma once

#include <string>

#include "platform/scene/component.h"

/// Opens one of the studio's pages when pressed.
class SocialButton : public Component {
public:
    enum class TYPE { TWITTER, VK, OURGAME };

    void Describe(Fields& fields) override;

    static void OpenURL(std::string_view url);

private:
    void OnStart() override;

    /// A `TYPE` by its number; any other number keeps the scene's address.
    int m_type = static_cast<int>(TYPE::OURGAME);
    std::string m_url;
};
