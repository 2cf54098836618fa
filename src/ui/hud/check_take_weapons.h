#pragma once

#include "platform/color.h"
#include "platform/scene/component.h"

class Image;
class WeaponItem;

/// Tints a weapon's icon by whether a chest has given that weapon yet.
class CheckTakeWeapons : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Handle<Image> m_image;
    WeaponItem* m_weapon_item = nullptr;
    Color m_red{1, 0.25f, 0.28f, 1};
    Color m_green{0.4f, 1, 0.4f, 1};
};
