#pragma once

#include <string>

#include "platform/color.h"
#include "platform/scene/component.h"

class Image;
class Toggle;

/// A stored auto-aim switch, which holds its virtual button down for as long as it is on, from level to level.
class ToggleAIMSave : public Component {
public:
    /// Whose switch it is, which decides where it is stored.
    enum class TypeAIM { AIM, AIM_PLAYER_1, AIM_PLAYER_2 };

    void Describe(Fields& fields) override;

    void Toggle(bool value);

    std::string Name;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    TypeAIM m_type_aim = TypeAIM::AIM;
    Handle<::Toggle> m_toggle;
    Handle<Image> m_image;
    Color m_color_1{0, 1, 0, 1};
    Color m_color_2{1, 1, 1, 1};
    std::string m_str_save = "AIM_ON";
};
