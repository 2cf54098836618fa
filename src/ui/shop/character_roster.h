#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/handle.h"
#include "ui/shop/shop_items.h"

class BodyItem;
class Image;
class Object;
class Text;

/// The character half of a loadout screen: the characters on the list, the one in view and the one that the
/// player has chosen, shown with his health, armour and speed.
class CharacterRoster {
public:
    /// Where the widgets lie below the panel.
    struct Paths {
        std::string_view m_avatar;
        std::string_view m_name;
        std::string_view m_stats;
    };

    /// The choice is stored under that key.
    explicit CharacterRoster(std::string selected_key) : m_selected_key(std::move(selected_key)) {}

    void Bind(Object& panel, const Paths& paths);

    /// Lists the characters with their stored upgrades, and brings the chosen one into view.
    void LoadAllCharacter(Listing listing);

    /// Null when the list is empty.
    BodyItem* Curr() const;
    void Step(int step);
    bool IsSelected() const;
    /// Makes the character in view the chosen one and stores that. False if he already was.
    bool Select();

    void UpdateAvatar() const;
    void UpdateTextkName() const;
    void UpdateTextPanel() const;
    /// "Select", or that he is the chosen one.
    void UpdateSelectLabel() const;

private:
    std::string m_selected_key;
    std::vector<BodyItem*> m_list_body;
    std::string m_character_selected = "STAN";
    int m_curr_index_character = 0;

    Handle<Image> m_image_avatar;
    Handle<Text> m_text_name;
    Handle<Text> m_text_health;
    Handle<Text> m_text_armor;
    Handle<Text> m_text_speed;
    Handle<Text> m_text_selected;
};
