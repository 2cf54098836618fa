/*
 * Lists the characters of a loadout screen, keeps track of the one in view and the one chosen, and
 * draws the first with a label that tells whether he is also the second. Bind has to come first,
 * because the drawing methods use its widgets unchecked; then LoadAllCharacter fills the list.
 * Step and Select change state without drawing, so the panel calls the Update methods afterwards.
 */
#include "ui/shop/character_roster.h"

#include <fmt/core.h>

#include "core/items/body_item.h"
#include "core/services/language_manager.h"
#include "platform/numbers.h"
#include "platform/scene/object.h"
#include "platform/services/settings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

constexpr Color kSelectedColor{0.421875f, 0.796875f, 0.37109375f, 1};
constexpr Color kSelectColor{0.99609375f, 0.8828125f, 0.66015625f, 1};
/// Speed is shown in thousands of the force that moves a figure.
constexpr float kSpeedShown = 1000;

}  // namespace

void CharacterRoster::Bind(Object& panel, const Paths& paths) {
    m_image_avatar = &panel.Require<Image>(paths.m_avatar);
    m_text_name = &panel.Require<Text>(paths.m_name);
    m_text_health = &panel.Require<Text>(fmt::format("{}/TextHealth", paths.m_stats));
    m_text_armor = &panel.Require<Text>(fmt::format("{}/TextArmor", paths.m_stats));
    m_text_speed = &panel.Require<Text>(fmt::format("{}/TextSpeed", paths.m_stats));
    // The select button has a fixed path, unlike the other widgets, so a panel that uses the
    // roster must have one there.
    m_text_selected = &panel.Require<Text>("Panel/ButtonSelectCharacter/Text");
}

void CharacterRoster::LoadAllCharacter(Listing listing) {
    m_list_body = ListBodies(listing);
    // Without a stored choice the present one stays, which is "STAN" at first.
    if (const std::optional<std::string> stored = Settings::FindString(m_selected_key)) m_character_selected = *stored;
    for (int i = 0; i < std::ssize(m_list_body); ++i) {
        BodyItem& body = *m_list_body[i];
        if (body.Name() == m_character_selected) m_curr_index_character = i;
        LoadIsBuy(body);
        body.LoadUpgrades();
    }
}

BodyItem* CharacterRoster::Curr() const { return m_list_body.empty() ? nullptr : m_list_body[m_curr_index_character]; }

void CharacterRoster::Step(int step) {
    m_curr_index_character = Wrapped(m_curr_index_character, step, static_cast<int>(m_list_body.size()));
}

bool CharacterRoster::IsSelected() const { return Curr() && Curr()->Name() == m_character_selected; }

// Ownership is not checked here: a panel that lists characters still for sale has to do so first,
// as PanelShopPlayer_1 does.
bool CharacterRoster::Select() {
    if (!Curr() || IsSelected()) return false;
    // Kept by name rather than by index, since the panels list different sets of characters.
    m_character_selected = Curr()->Name();
    Settings::SetString(m_selected_key, m_character_selected);
    Settings::Save();
    return true;
}

void CharacterRoster::UpdateAvatar() const { m_image_avatar->SetImage(Curr() ? Curr()->Icon() : nullptr); }

void CharacterRoster::UpdateTextkName() const { m_text_name->SetText(Curr() ? Curr()->Name() : ""); }

void CharacterRoster::UpdateTextPanel() const {
    const BodyItem* body = Curr();
    m_text_health->SetText(body ? FormatNumber(body->Health()) : "");
    m_text_armor->SetText(body ? FormatNumber(body->Arrmor(), "#.#") : "");
    // A speed of 2500 becomes 2.5.
    m_text_speed->SetText(body ? FormatNumber(body->Speed() / kSpeedShown, "#.#") : "");
}

void CharacterRoster::UpdateSelectLabel() const {
    const bool is_selected = IsSelected();
    m_text_selected->SetText(is_selected ? LanguageManager::SelectPlayerText("16", "Selected")
                                         : LanguageManager::SelectPlayerText("15", "Select"));
    m_text_selected->SetColor(is_selected ? kSelectedColor : kSelectColor);
}
