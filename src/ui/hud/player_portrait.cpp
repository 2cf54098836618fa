#include "ui/hud/player_portrait.h"

#include "core/items/body_item.h"
#include "platform/resources/fields.h"
#include "platform/services/settings.h"
#include "platform/widgets/image.h"

void PlayerPortrait::Describe(Fields& fields) { fields("m_type_player", m_type_player); }

// The level brings the same character: the stored one, or the first when none has that name.
void PlayerPortrait::OnCreate() {
    const char* key = m_type_player == Constants::TypePlayer::PLAYERONE ? "CHARACTER_SELECTED" : "CHARACTER_SELECTED_2";
    const BodyItem* character = BodyItem::Find(Settings::GetString(key, BodyItem::kFirst));
    if (!character) character = BodyItem::Find(BodyItem::kFirst);
    if (character && character->Portrait()) Owner().Require<Image>(".").SetImage(character->Portrait());
}
